/*
 * Leave moves a unit one level up and ignores one without a parent; PlayerCar searches by name on
 * each call.
 */
#include "game/world/MissionGroup.h"

namespace holm {

void MissionGroup::Leave(Transform& unit) {
  if (Transform* group = unit.parent()) unit.SetParent(group->parent(), true);
}

GameObject* MissionGroup::PlayerCar() {
  GameObject* player = GameObject::Find("Player");
  if (!player || player->transform().childCount() == 0) return nullptr;
  return &player->transform().GetChild(0)->gameObject();
}

}  // namespace holm
