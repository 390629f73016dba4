#pragma once
// Base of every screen and popup: a component on the root of a view template's copy, shown and
// hidden by UIManager and handed its parameters in an options dictionary.
#include <string>
#include <vector>

#include "engine/core/Options.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace holm {

class ViewBase : public Behaviour {
 public:
  // Every view type registers the view's own fields through this (a view with more fields calls it).
  template <typename View>
  static void Describe(ComponentTypeBuilder<View>& t) {
    t.template Field<int>("_maxDepth", &ViewBase::_maxDepth);
    t.template Field<float>("fadeInTime", &ViewBase::fadeInTime)
        .template Field<float>("fadeOutTime", &ViewBase::fadeOutTime);
  }

  // A new view from "UI/", "UI/Popup/" or "UI/View/" + viewName (the first that exists), placed
  // under the UI root as its template places it; null when there is no such template.
  static ViewBase* Create(const std::string& viewName);

  // Finds the view's children by name and wires its buttons.
  virtual void SetChild() {}
  // Fills the view from its options; a view reads the keys it knows.
  virtual void Initialize(const Options& options) {}
  // A base view hides the views below it while it is shown.
  virtual bool isBaseView() const { return false; }
  virtual void Show(const Options& options);
  virtual void Hide();
  // The back key while this view is on top.
  virtual void BackKeyAction() {}

  // The registered type of the view (the name views are compared by on the stack).
  std::string GetClassName() const;
  const std::string& viewName() const { return _viewName; }
  int maxDepth() const { return _maxDepth; }
  int offsetDepth() const { return _offsetDepth; }
  bool isAwake() const { return _isAwake; }
  // Buttons are ignored while set (the view's own animations).
  bool lockButton() const { return _lockButton; }
  void SetLockButton(bool locked) { _lockButton = locked; }

  // Runs the action(s) later in a routine of this view: at the end of the frame when `delay` is
  // below 0.01 s, else after `delay` seconds of game time; one action per frame end, in order.
  RoutineHandle DelayedExecutor(float delay, const std::string& requestName, LambdaFunc action);
  RoutineHandle DelayedExecutor(float delay, const std::string& requestName, std::vector<LambdaFunc> actions);

  // The T on `target`'s child `childName`; null with a warning when either is missing.
  template <typename T>
  static T* FindChildComponent(Transform* target, const std::string& childName) {
    Transform* child = FindChild(target, childName);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
  }

  // `target`'s child `childName`; null with a warning when either is missing.
  static GameObject* FindChildObject(Transform* target, const std::string& childName) {
    Transform* child = FindChild(target, childName);
    return child ? &child->gameObject() : nullptr;
  }

  void Awake() override { _isAwake = true; }

  float fadeInTime = 1.0f;
  float fadeOutTime = 0.5f;

 protected:
  std::string _viewName;
  // Depth span of the view, as set on its template.
  int _maxDepth = 0;
  int _offsetDepth = 0;
  bool _isAwake = false;
  bool _lockButton = false;

 private:
  static Transform* FindChild(Transform* target, const std::string& childName);
};

}  // namespace holm
