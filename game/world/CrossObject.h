#pragma once
// A crossing checkpoint: a trigger across the road whose parent is one mission unit. Crossing it
// removes that unit.
#include "engine/scene/Component.h"

namespace holm {

class CrossObject : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  // The unit is destroyed at the end of the frame; the car's other colliders may still arrive.
  bool _isCrossed = false;
};

}  // namespace holm
