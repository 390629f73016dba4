#pragma once
// Base of the managers that live from first use to the end of the app, under "_Managers".
#include "engine/scene/GameObject.h"
#include "game/data/TypeName.h"

namespace holm {

template <typename T>
class MonoSingleton : public Behaviour {
 public:
  // The one instance: an existing one in the loaded scenes, else a new object under "_Managers".
  // Initialize runs once per instance, when it becomes the instance.
  static T* Instance() {
    if (T* known = _instance.Get()) return known;
    T* instance = FindObjectOfType<T>();
    if (!instance) {
      GameObject* go = GameObject::Create(TypeName<T>(), &ManagersRoot().transform());
      instance = go->template AddComponent<T>();
      _instanceObject = go;
    }
    _instance = instance;
    instance->Initialize();
    return instance;
  }
  static bool HasInstance() { return static_cast<bool>(_instance); }

  virtual void Initialize() {}
  // Forgets the instance and removes its object (application quit).
  virtual void Destroy() {
    GameObject* object = _instanceObject.Get();
    _instance.Reset();
    _instanceObject.Reset();
    if (object) holm::Destroy(object);
  }

 protected:
  static inline Handle<T> _instance;
  static inline Handle<GameObject> _instanceObject;

 private:
  static GameObject& ManagersRoot() {
    for (Transform* root : World::Current().dontDestroyScene().rootTransforms())
      if (root->gameObject().name == "_Managers") return root->gameObject();
    if (GameObject* found = GameObject::Find("_Managers"); found && !found->transform().parent()) return *found;
    GameObject* managers = GameObject::Create("_Managers");
    DontDestroyOnLoad(managers);
    return *managers;
  }
};

}  // namespace holm
