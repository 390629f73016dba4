/*
 * Binds three tuning values to their field names and lets the horn shorten a wait that is already
 * running.
 */
#include "game/world/PatrolCar2Object.h"

namespace holm {

void PatrolCar2Object::Describe(ComponentTypeBuilder<PatrolCar2Object>& t) {
  t.Field("moveVelo", &PatrolCar2Object::moveVelo).Field("waitTime", &PatrolCar2Object::waitTime);
  t.Field("maxVeloDelay", &PatrolCar2Object::maxVeloDelay);
}

void PatrolCar2Object::OnHearAHorn() {
  // Zero stays zero, so the horn never starts a wait.
  if (delayTime != 0) delayTime = 0.001f;
}

}  // namespace holm
