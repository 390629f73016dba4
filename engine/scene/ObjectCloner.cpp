/*
 * Copies an object tree in two passes inside one World batch. CopyTree creates the objects and
 * their registered components and records each original with its copy; Clone then copies the
 * component fields. The map is complete before the first field is copied, so a field may refer to
 * something that comes later in the tree.
 */
#include "engine/scene/ObjectCloner.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace holm {

GameObject* ObjectCloner::CopyTree(GameObject& original, Transform* parent, CloneMap& map,
                                   std::vector<std::pair<Component*, Component*>>& pairs) {
  GameObject* copy = World::Current().CreateObject(original.name, parent);
  map.Add(&original, copy);
  map.Add(&original.transform(), &copy->transform());
  copy->SetLayer(original.layer());
  copy->SetActive(original.activeSelf());
  copy->transform().SetLocalPosition(original.transform().localPosition());
  copy->transform().SetLocalRotation(original.transform().localRotation());
  copy->transform().SetLocalScale(original.transform().localScale());
  const auto& registry = ComponentRegistry::Get();
  for (const auto& c : original.components()) {
    const ComponentType* type = registry.TypeOf(*c);
    if (!type) {
      Log::Once(std::string("clone-unregistered-") + typeid(*c).name(),
                std::string("Cannot copy an unregistered component type ") + typeid(*c).name());
      continue;
    }
    Component* made = copy->AttachComponent(type->create(), type->name);
    // The enabled flag is set here, ahead of the field pass. The static cast relies on the
    // registry creating the same type as the source.
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) static_cast<Behaviour*>(made)->SetEnabled(b->enabled());
    map.Add(c.get(), made);
    pairs.emplace_back(c.get(), made);
  }
  for (Transform* child : original.transform().children())
    CopyTree(child->gameObject(), &copy->transform(), map, pairs);
  return copy;
}

GameObject* ObjectCloner::Clone(GameObject& original, Transform* parent, bool worldPositionStays) {
  World& world = World::Current();
  world.BeginBatch();
  CloneMap map;
  std::vector<std::pair<Component*, Component*>> pairs;
  GameObject* copy = CopyTree(original, parent, map, pairs);
  // TypeOf needs no null check here, since unregistered components never enter the pairs.
  for (auto& [src, dst] : pairs)
    for (const auto& field : ComponentRegistry::Get().TypeOf(*src)->fields) field.copy(*src, *dst, map);
  // Replaces the copied local position and rotation; the local scale stays as copied. An original
  // at world x = 5, copied under an unrotated, unscaled parent at x = 2, gets local x = 3.
  if (worldPositionStays) {
    copy->transform().SetPosition(original.transform().position());
    copy->transform().SetRotation(original.transform().rotation());
  }
  world.OnHierarchyActiveMaybeChanged(*copy, false);
  world.EndBatch();
  return copy;
}

}  // namespace holm
