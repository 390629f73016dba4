#pragma once
// Copies a live object tree: objects, placement, layers, active flags and registered components
// with their fields; references into the copied tree point at the copies.
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"

namespace holm {

class ObjectCloner {
 public:
  // The copy is placed under `parent` with the original's local placement, or, with
  // `worldPositionStays`, at the original's world placement.
  static GameObject* Clone(GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);

 private:
  static GameObject* CopyTree(GameObject& original, Transform* parent, CloneMap& map,
                              std::vector<std::pair<Component*, Component*>>& pairs);
};

inline GameObject* Instantiate(GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false) {
  return ObjectCloner::Clone(original, parent, worldPositionStays);
}

}  // namespace holm
