/*
 * Builds views from templates and gives them their shared behaviour: showing, hiding, delayed
 * actions and child lookup. Create puts a copy of the template under the UI root and names it.
 * Show then activates the copy, takes a depth above the current top view and calls Initialize
 * last, so a view fills itself while already active and with its depth set.
 */
#include "game/ui/ViewBase.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/data/TypeName.h"
#include "game/data/UIConstants.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

// Empty slots are skipped without costing a frame. With a delay of 0 and three actions, they run
// at three successive frame ends.
Routine RunDelayed(float delay, std::vector<LambdaFunc> actions) {
  if (delay < 0.01f)
    co_await WaitForEndOfFrame();
  else
    co_await WaitForSeconds(delay);
  for (LambdaFunc& slot : actions) {
    if (!slot) continue;
    // Taking the action out of its slot lets its captures go after the next frame end, not when
    // the whole list is done.
    LambdaFunc action = std::exchange(slot, nullptr);
    action();
    co_await WaitForEndOfFrame();
  }
}

std::shared_ptr<Template> FindViewTemplate(const std::string& viewName) {
  for (const char* folder : {"UI/", "UI/Popup/", "UI/View/"})
    if (auto source = Template::LoadUncached(folder + viewName)) return source;
  return nullptr;
}

}  // namespace

ViewBase* ViewBase::Create(const std::string& viewName) {
  std::shared_ptr<Template> source = FindViewTemplate(viewName);
  if (!source) return nullptr;
  GameObject* copy = TemplateInstantiator::Instantiate(*source, UIManager::Instance()->uiRootTransform());
  if (!copy) return nullptr;
  auto* view = copy->GetComponent<ViewBase>();
  if (!view) {
    Log::Warn("{}: the view template's root has no view component", source->path());
    // The copy already hangs under the UI root, so it must be removed before giving up.
    DestroyImmediate(copy);
    return nullptr;
  }
  copy->name = viewName;
  view->_viewName = viewName;
  return view;
}

void ViewBase::Show(const Options& options) {
  transform().SetLocalScale(Vec3(1));
  gameObject().SetActive(true);
  _offsetDepth = UIManager::Instance()->topViewDepth() + UIConstants::DepthOffset;
  Initialize(options);
}

void ViewBase::Hide() { gameObject().SetActive(false); }

// The component's own type name wins, then the registry's, and last the demangled C++ name of the
// actual derived class.
std::string ViewBase::GetClassName() const {
  if (!typeName().empty()) return typeName();
  if (const ComponentType* type = ComponentRegistry::Get().TypeOf(*this)) return type->name;
  return DemangledTypeName(typeid(*this));
}

RoutineHandle ViewBase::DelayedExecutor(float delay, const std::string& requestName, LambdaFunc action) {
  return DelayedExecutor(delay, requestName, std::vector<LambdaFunc>{std::move(action)});
}

RoutineHandle ViewBase::DelayedExecutor(float delay, const std::string&, std::vector<LambdaFunc> actions) {
  return Routines::Start(*this, RunDelayed(delay, std::move(actions)));
}

Transform* ViewBase::FindChild(Transform* target, const std::string& childName) {
  if (!target) {
    Log::Warn("target is null");
    return nullptr;
  }
  Transform* child = target->Find(childName);
  if (!child)
    Log::Warn("ViewBase FindChildComponent() : cannot be found Transform : " + target->gameObject().name + " " +
              childName);
  return child;
}

}  // namespace holm
