#pragma once
// Base of the service managers that hold their own single instance: the first one found or created
// is kept across scene changes, on a root object named after the manager, and any later one
// destroys its object as it wakes.
#include "engine/scene/GameObject.h"
#include "game/data/TypeName.h"

namespace holm {

template <typename T>
class KeptInstance : public Behaviour {
 public:
  static T* Instance() {
    if (T* kept = _kept.Get()) return kept;
    if (T* found = FindObjectOfType<T>()) {
      found->KeepFirst();
      return found;
    }
    GameObject* object = GameObject::Create(TypeName<T>());
    DontDestroyOnLoad(object);
    T* created = object->template AddComponent<T>();
    // Awake keeps it, unless the world is building a batch and wakes it later.
    created->KeepFirst();
    return created;
  }
  static bool HasInstance() { return static_cast<bool>(_kept); }

  void Awake() override { KeepFirst(); }

 protected:
  // False for a later instance, whose object is then destroyed. The kept one runs OnKept once.
  bool KeepFirst() {
    if (T* kept = _kept.Get()) {
      if (kept == this) return true;
      holm::Destroy(&gameObject());
      return false;
    }
    _kept = static_cast<T*>(this);
    if (!transform().parent()) DontDestroyOnLoad(&gameObject());
    OnKept();
    return true;
  }
  virtual void OnKept() {}

 private:
  static inline Handle<T> _kept;
};

}  // namespace holm
