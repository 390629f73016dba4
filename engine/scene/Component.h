#pragma once
// Components: the behaviour attached to a GameObject, with the engine's lifecycle and messages.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/Object.h"

namespace holm {

class GameObject;
class Transform;
class Collider;
struct Collision;

// The per-frame calls; the frame loop visits a component only for those its type overrides.
enum FramePhase : uint8_t {
  kFixedUpdatePhase = 1,
  kUpdatePhase = 2,
  kLateUpdatePhase = 4,
  kAllFramePhases = 7,
};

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
  template <typename T, typename... Args>
  friend std::unique_ptr<T> MakeComponent(Args&&... args);
  std::string _typeName;
  // Made without its type known, a component is visited in every phase.
  uint8_t _framePhases = kAllFramePhases;
  bool _awoken = false;
  bool _started = false;
  bool _startQueued = false;
  bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _destroyed = false;     // OnDestroy ran
  int _worldIndex = -1;
  int _frameIndex = -1;
};

// True while T keeps the engine's empty call; an override, even a private one, makes it false.
template <typename T>
concept KeepsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <typename T>
concept KeepsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <typename T>
concept KeepsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

template <typename T>
constexpr uint8_t FramePhasesOf() {
  return (KeepsFixedUpdate<T> ? 0 : kFixedUpdatePhase) | (KeepsUpdate<T> ? 0 : kUpdatePhase) |
         (KeepsLateUpdate<T> ? 0 : kLateUpdatePhase);
}

// A new component of type T that knows which per-frame calls it needs.
template <typename T, typename... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->_framePhases = FramePhasesOf<T>();
  return component;
}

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
