#pragma once
// A car that shuttles between obstacles with smooth acceleration. Its driving arrives with the
// world-object behaviour; for now it holds what the stage sets.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class PatrolCar2Object : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<PatrolCar2Object>& t);

  // The player's horn: a car waiting at a turn moves on at once.
  void OnHearAHorn();

  float moveVelo = 1;
  float waitTime = 1;
  float maxVeloDelay = 1;
  int frontCount = 0;
  int rearCount = 0;
  float veloCity = 0;
  float direction = 1;
  float delayTime = 0;
};

}  // namespace holm
