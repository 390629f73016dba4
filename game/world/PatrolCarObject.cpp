/*
 * Binds the four values a stage can set to their field names; the timers and isLive stay unbound.
 */
#include "game/world/PatrolCarObject.h"

namespace holm {

void PatrolCarObject::Describe(ComponentTypeBuilder<PatrolCarObject>& t) {
  t.Field("moveVelo", &PatrolCarObject::moveVelo).Field("waitTime", &PatrolCarObject::waitTime);
  t.Field("distance", &PatrolCarObject::distance).Field("isRun", &PatrolCarObject::isRun);
}

}  // namespace holm
