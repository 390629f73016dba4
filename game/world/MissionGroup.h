#pragma once
// The stage groups the goal and the parking objects work with.
#include "engine/scene/GameObject.h"

namespace holm {

class MissionGroup {
 public:
  // A finished mission unit moves to its group's parent, so the run's count of what is left no
  // longer includes it.
  static void Leave(Transform& unit);
  // The player's car: the first child of the "Player" group, or null.
  static GameObject* PlayerCar();
};

}  // namespace holm
