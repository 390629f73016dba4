#pragma once
// A one-shot marker of a speed limit (warning sign or end of the zone): the first time the player's
// car enters it, the screen shows the limit (or the end effect) and its trigger is switched off.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class SpeedLimitSubOjbect : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<SpeedLimitSubOjbect>& t);

  void OnTriggerEnter(Collider& other) override;

  bool isEnd = false;
};

}  // namespace holm
