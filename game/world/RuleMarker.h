#pragma once
// The one-shot rule of the road markers of lights and speed limits.
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace holm {

class RuleMarker {
 public:
  // True the first time the player's car enters `marker`; the marker's trigger is then switched off,
  // so the car's other colliders of the same step and any later pass find it spent.
  static bool Fire(Component& marker, Collider& other);
};

}  // namespace holm
