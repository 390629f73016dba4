#pragma once
// A named object in a scene: a Transform, an ordered list of components, a layer and an active flag.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace holm {

class Scene;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // A new active object at the origin, in the active scene or under `parent`.
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);

  std::string name;

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  Scene& scene() const { return *_scene; }

  int layer() const { return _layer; }
  void SetLayer(int layer);
  // Sets the layer of this object and everything below it.
  void SetLayerRecursively(int layer);

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto component = MakeComponent<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component), "");
    return raw;
  }
  // Adds a component made elsewhere (the template loader); runs its lifecycle like AddComponent.
  Component* AttachComponent(std::unique_ptr<Component> component, const std::string& typeName);

  template <typename T>
  T* GetComponent() const {
    if constexpr (std::is_base_of_v<T, Transform>) {
      return const_cast<T*>(static_cast<const T*>(&_transform));
    } else {
      for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) return t;
      return nullptr;
    }
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) out.push_back(t);
    return out;
  }
  // Depth-first, this object first. Inactive objects are skipped unless asked for.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : _transform.children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // An active object with this name in the activated scenes, or null.
  static GameObject* Find(const std::string& name);
  void MoveToScene(Scene& scene);

 private:
  friend class World;
  explicit GameObject(std::string objectName, Scene& scene);

  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : _transform.children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  Scene* _scene;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _beingDestroyed = false;
  int _worldIndex = -1;
};

template <typename T>
T* Component::GetComponent() const {
  return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

// Removal at the end of the frame; the object stays in the tree (and alive) until then.
void Destroy(Object* object);
void Destroy(GameObject& object);
// Removal now.
void DestroyImmediate(Object* object);
// Keeps the object (a root) alive through scene changes.
void DontDestroyOnLoad(GameObject* object);

template <typename T>
T* FindObjectOfType();

}  // namespace holm

#include "engine/scene/World.h"

namespace holm {
template <typename T>
T* FindObjectOfType() {
  return World::Current().FindObjectOfType<T>();
}
}  // namespace holm
