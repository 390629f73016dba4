#pragma once
// Group settings for everything below an object: an alpha that multiplies down the tree, whether
// its widgets take input, and whether its graphics catch pointers at all. A group with
// ignoreParentGroups starts afresh instead of inheriting from the groups above it.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {
class GameObject;
}

namespace holm::ui {

// What the groups above an object add up to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static void Describe(ComponentTypeBuilder<CanvasGroup>& t);

  // `inherited` combined with this group.
  GroupState Apply(const GroupState& inherited) const;
  // The state of `object` from the enabled groups on it and above it.
  static GroupState Resolve(const GameObject& object);
};

}  // namespace holm::ui
