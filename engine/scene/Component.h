#pragma once
// Components: the behaviour attached to a GameObject, with the engine's lifecycle and messages.
#include <string>

#include "engine/scene/Object.h"

namespace holm {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  const std::string& name() const;
  // Registered type name ("BoxCollider"); empty for unregistered types.
  const std::string& typeName() const { return _typeName; }

  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Components that are not Behaviours are always enabled.
  virtual bool enabledSelf() const { return true; }

  template <typename T>
  T* GetComponent() const;

  // Lifecycle, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics messages (sent to components of both objects, and of the body's object for child colliders).
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}

 protected:
  GameObject* _gameObject = nullptr;

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentRegistry;
  std::string _typeName;
  bool _awoken = false;
  bool _started = false;
  bool _startQueued = false;
  bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _destroyed = false;     // OnDestroy ran
  int _worldIndex = -1;
};

// A component that can be switched on and off.
class Behaviour : public Component {
 public:
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool enabledSelf() const override { return _enabled; }

 private:
  bool _enabled = true;
};

}  // namespace holm
