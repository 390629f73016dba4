#pragma once
// Group settings for everything below an object: an alpha that multiplies down the tree, whether
// its widgets take input, and whether its graphics catch pointers at all. A group with
// ignoreParentGroups starts afresh instead of inheriting from the groups above it.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/GroupState.h"

namespace holm {
class GameObject;
}

namespace holm::ui {

class CanvasGroup : public CanvasElement {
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

  void Visit(CanvasWalk& walk) override { walk.state = Apply(walk.state); }
};

}  // namespace holm::ui
