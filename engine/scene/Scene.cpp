/*
 * Keeps the ordered list of a scene's root transforms, which it points to but does not own.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace holm {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(_roots.size());
  for (Transform* t : _roots) out.push_back(&t->gameObject());
  return out;
}

void Scene::AddRoot(GameObject* object, int index) {
  Transform* t = &object->transform();
  // A negative or too large index appends: with three roots, both -1 and 7 become 3.
  if (index < 0 || index > static_cast<int>(_roots.size())) index = static_cast<int>(_roots.size());
  _roots.insert(_roots.begin() + index, t);
}

void Scene::RemoveRoot(GameObject* object) {
  Transform* t = &object->transform();
  _roots.erase(std::remove(_roots.begin(), _roots.end(), t), _roots.end());
}

}  // namespace holm
