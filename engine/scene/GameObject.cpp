/*
 * Implements scene objects mostly as a thin layer over the current World, which creates, finds,
 * moves and destroys them. The object holds its own flags, layer, transform and components, and
 * reports changes of activity and new components to the World. Layer changes stay local.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace holm {

GameObject::GameObject(std::string objectName, Scene& scene) : name(std::move(objectName)), _scene(&scene) {
  // The transform is a member, not an attached component, so its owner is set here instead of in
  // AttachComponent.
  _transform._gameObject = this;
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return World::Current().CreateObject(name, parent);
}

void GameObject::SetLayer(int layer) {
  if (layer >= 0 && layer < 32) _layer = layer;
}

void GameObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (Transform* child : _transform.children()) child->gameObject().SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Saved first because the World call takes the earlier hierarchy state as an argument.
  const bool wasActive = _activeInHierarchy;
  _activeSelf = active;
  World::Current().OnHierarchyActiveMaybeChanged(*this, wasActive);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, const std::string& typeName) {
  Component* raw = component.get();
  // The owner is set before the World sees the component, because Component::GetComponent returns
  // null without one.
  raw->_gameObject = this;
  if (!typeName.empty()) raw->_typeName = typeName;
  _components.push_back(std::move(component));
  World::Current().RegisterComponent(*raw);
  World::Current().SyncComponent(*raw);
  return raw;
}

GameObject* GameObject::Find(const std::string& name) { return World::Current().Find(name); }

void GameObject::MoveToScene(Scene& scene) { World::Current().MoveObjectToScene(*this, scene); }

void Destroy(Object* object) { World::Current().Destroy(object); }
void Destroy(GameObject& object) { World::Current().Destroy(&object); }
void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // A child is accepted too: its topmost ancestor is what moves.
  Transform& root = object->transform().root();
  root.gameObject().MoveToScene(World::Current().dontDestroyScene());
}

}  // namespace holm
