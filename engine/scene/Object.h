#pragma once
// Base of scene objects and components, and the weak handles that outlive them safely.
#include <cstdint>
#include <memory>
#include <string>

namespace holm {

class Object;

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
  Object* object = nullptr;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t instanceId() const { return _instanceId; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return _life; }
  // True once Destroy was called (the object stays in the tree until the end of the frame).
  bool destroyPending() const { return _destroyPending; }

 protected:
  void MarkDestroyPending() { _destroyPending = true; }
  friend class World;

 private:
  std::shared_ptr<LifeToken> _life;
  uint64_t _instanceId;
  bool _destroyPending = false;
};

// A weak reference that tests for life: empty once its object is destroyed.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {
    if (object) _token = object->lifeToken();
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const {
    if (!_token || !_token->object) return nullptr;
    return static_cast<T*>(_token->object);
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { _token.reset(); }

 private:
  std::shared_ptr<LifeToken> _token;
};

}  // namespace holm
