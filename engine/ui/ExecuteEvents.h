#pragma once
// Finding and calling the handler of a pointer event: the hit object or its nearest ancestor with
// an active, enabled component implementing the handler interface.
#include <vector>

#include "engine/scene/GameObject.h"

namespace holm::ui {

class ExecuteEvents {
 public:
  template <typename H>
  static bool CanHandle(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& c : object.components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
  }

  template <typename H>
  static GameObject* GetEventHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
      if (CanHandle<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
  }

  // Calls `call(handler)` on every enabled component of `target` implementing H. Handlers may
  // destroy anything: each is checked for life before its call. True when one was called.
  template <typename H, typename F>
  static bool Execute(GameObject* target, F&& call) {
    if (!target) return false;
    std::vector<Handle<Component>> receivers;
    for (const auto& c : target->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) receivers.emplace_back(c.get());
    bool called = false;
    for (const Handle<Component>& receiver : receivers) {
      Component* c = receiver.Get();
      if (!c || !c->isActiveAndEnabled()) continue;
      call(*dynamic_cast<H*>(c));
      called = true;
    }
    return called;
  }

  // Execute on the handler found from `start` upward; that object, or null when none.
  template <typename H, typename F>
  static GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* handler = GetEventHandler<H>(start);
    Handle<GameObject> alive(handler);
    Execute<H>(handler, call);
    return alive.Get();
  }
};

}  // namespace holm::ui
