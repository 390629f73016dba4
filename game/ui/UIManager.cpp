/*
 * Shows and hides views by name. Show takes a view from the cache or creates it, lets it fill
 * itself, then puts it at the front of the stack and raises the depth counter; Hide takes it off
 * the stack, lowers the counter if it was on top, and caches or destroys it. Views are held as
 * handles that turn null with their object, so the stack accessors drop dead entries first, and a
 * view is checked again after its own Show or Hide has run.
 */
#include "game/ui/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/data/UIConstants.h"
#include "game/ui/ParticleGenerator.h"

namespace holm {

void UIManager::Initialize() {
  _uiRootTransform = uiRootTransform();
  _viewStack.clear();
  _cachedViews.clear();
  _topViewDepth = 0;
}

void UIManager::Update() {
  if (!Input::BackKey()) return;
  if (ViewBase* top = PeekViewStack()) top->BackKeyAction();
}

Transform* UIManager::uiRootTransform() {
  if (Transform* known = _uiRootTransform.Get()) return known;
  GameObject* root = GameObject::Find("UIRoot");
  if (!root) {
    root = Instantiate("UI/UIRoot");
    if (!root) {
      Log::Warn("UIManager: no UI root template \"UI/UIRoot\"; views go under an empty UIRoot");
      root = GameObject::Create("UIRoot");
    }
    // Named so that a later GameObject::Find("UIRoot") hits this copy.
    root->name = "UIRoot";
  }
  _uiRootTransform = &root->transform();
  return &root->transform();
}

ViewBase* UIManager::Show(const std::string& viewName, const Options& options) {
  if (IsTopView(viewName)) {
    Log::Info("UIManager Show() : already exists " + viewName);
    return nullptr;
  }
  ViewBase* view = CachedView(viewName);
  if (!view) view = ViewBase::Create(viewName);
  if (!view) {
    Log::Warn("UIManager Show() : prefab cannot be found " + viewName);
    return nullptr;
  }
  // Done before the push, so the walk covers only the views beneath and leaves the new one active.
  if (view->isBaseView()) SetActiveDownToBaseView(false);
  Handle<ViewBase> shown(view);
  view->Show(options);
  if (!shown) return nullptr;  // it went away while it filled itself
  view->transform().SetAsLastSibling();
  PushViewStack(view);
  // Raised only after the view has shown itself, so topViewDepth() does not yet include the view
  // while its Show runs.
  _topViewDepth += view->maxDepth() + UIConstants::DepthOffset;
  return view;
}

void UIManager::Hide(const std::string& viewName, bool isDestory) {
  ViewBase* view = nullptr;
  if (IsTopView(viewName)) {
    // Popped before the reactivation below, so that walk starts at the view underneath.
    view = PopViewStack();
    if (view->isBaseView()) SetActiveDownToBaseView(true);
    // Takes back what Show added, so maxDepth() must still give the same number as it did then.
    _topViewDepth -= view->maxDepth() + UIConstants::DepthOffset;
  } else {
    view = GetView(viewName);
    if (!view) return;
    RemoveViewStack(viewName);
    if (view->isBaseView()) SetActiveDownToBaseView(true);
  }
  // The view's own Hide may destroy it; the handle tells whether there is still something to cache
  // or destroy.
  Handle<ViewBase> hidden(view);
  view->Hide();
  if (hidden) CacheOrDestroy(*view, viewName, isDestory);
}

void UIManager::HideForce(const std::string& viewName, bool isDestory) {
  ViewBase* view = GetView(viewName);
  if (!view) return;
  RemoveViewStack(viewName);
  Handle<ViewBase> hidden(view);
  view->Hide();
  if (hidden) CacheOrDestroy(*view, viewName, isDestory);
}

// Matches on the class name, while GetView and RemoveViewStack match on viewName().
bool UIManager::IsTopView(const std::string& viewName) {
  ViewBase* top = PeekViewStack();
  return top && top->GetClassName() == viewName;
}

ViewBase* UIManager::GetView(const std::string& viewName) {
  DropDeadViews();
  for (const Handle<ViewBase>& entry : _viewStack)
    if (entry->viewName() == viewName) return entry.Get();
  return nullptr;
}

void UIManager::Cleanse() {
  // A view popped here is in neither the stack nor the cache, so nothing could show it again: it goes
  // too, instead of lingering hidden under the UI root.
  while (ViewBase* view = PopViewStack()) {
    // Calls the view's own Hide and not the manager's, so nothing is put in the cache on the way
    // out. A view that this Hide shows lands on the stack and is popped by a later round.
    Handle<ViewBase> popped(view);
    view->Hide();
    if (popped) holm::Destroy(view->gameObject());
  }
  for (auto& [name, cached] : _cachedViews)
    if (ViewBase* view = cached.Get()) holm::Destroy(view->gameObject());
  _cachedViews.clear();
  _topViewDepth = 0;
}

// The class name is passed because IsTopView compares it, which sends Hide down its popping
// branch. With four views on the stack, at most three are hidden.
void UIManager::GoHome() {
  // A view whose Hide shows another could keep the stack from shrinking; never loop longer than it was.
  for (int left = viewStackCount(); left > 1 && viewStackCount() > 1; --left) Hide(PeekViewStack()->GetClassName());
}

void UIManager::PushViewStack(ViewBase* view) {
  if (view) _viewStack.insert(_viewStack.begin(), Handle<ViewBase>(view));
}

// Dead entries go first, so null means that the stack is empty.
ViewBase* UIManager::PopViewStack() {
  DropDeadViews();
  if (_viewStack.empty()) return nullptr;
  ViewBase* top = _viewStack.front().Get();
  _viewStack.erase(_viewStack.begin());
  return top;
}

ViewBase* UIManager::PeekViewStack() {
  DropDeadViews();
  return _viewStack.empty() ? nullptr : _viewStack.front().Get();
}

// Removes every entry shown under the name, not just the first, along with dead ones.
void UIManager::RemoveViewStack(const std::string& viewName) {
  std::erase_if(_viewStack, [&](const Handle<ViewBase>& entry) { return !entry || entry->viewName() == viewName; });
}

GameObject* UIManager::SetParticle(Transform* parent, const std::string& particleName) {
  return Instantiate("Prefabs/Particle/" + particleName, parent);
}

// Null only when the generator template cannot be instantiated. With an unknown effect the holder
// is still returned, but its Update starts nothing because `particle` is null.
GameObject* UIManager::SetParticleGenerator(Transform* parent, const std::string& particleName, ViewBase* viewBase,
                                            const Vec4& viewRect) {
  GameObject* holder = Instantiate("Prefabs/Particle/ParticleGenerator", parent);
  if (!holder) return nullptr;
  holder->transform().SetLocalPosition(Vec3(0, 0, -50));
  auto* generator = holder->GetComponent<ParticleGenerator>();
  if (!generator) {
    Log::Warn("Prefabs/Particle/ParticleGenerator has no ParticleGenerator");
    return holder;
  }
  generator->particle = Template::Load("Prefabs/Particle/" + particleName);
  if (!generator->particle)
    Log::Warn("UIManager SetParticleGenerator() : no particle Prefabs/Particle/" + particleName);
  generator->viewBase = viewBase;
  generator->viewRect = viewRect;
  return holder;
}

int UIManager::viewStackCount() {
  DropDeadViews();
  return static_cast<int>(_viewStack.size());
}

// Also true while a view taken from the cache is on screen, because Show leaves its entry in the
// map.
bool UIManager::IsCached(const std::string& viewName) const { return CachedView(viewName) != nullptr; }

void UIManager::DropDeadViews() {
  std::erase_if(_viewStack, [](const Handle<ViewBase>& entry) { return !entry; });
}

// Stopping at the first base view is enough when hiding: what lies below it was deactivated when
// that base view was shown. When showing again, the same stop keeps those lower views inactive.
void UIManager::SetActiveDownToBaseView(bool active) {
  for (const Handle<ViewBase>& entry : _viewStack) {
    ViewBase* view = entry.Get();
    if (!view) continue;
    view->gameObject().SetActive(active);
    if (view->isBaseView()) break;
  }
}

void UIManager::CacheOrDestroy(ViewBase& view, const std::string& viewName, bool isDestory) {
  if (isDestory) {
    _cachedViews.erase(viewName);
    holm::Destroy(view.gameObject());
    return;
  }
  Handle<ViewBase>& slot = _cachedViews[viewName];
  // A view that came from the cache still has its entry, so hiding it again finds the slot filled.
  if (!slot) slot = &view;
}

ViewBase* UIManager::CachedView(const std::string& viewName) const {
  auto it = _cachedViews.find(viewName);
  return it == _cachedViews.end() ? nullptr : it->second.Get();
}

}  // namespace holm
