/*
 * Registers four of the cart's public values under their member names; moveTime is left out.
 */
#include "game/world/CartObject.h"

namespace holm {

void CartObject::Describe(ComponentTypeBuilder<CartObject>& t) {
  t.Field("moveVelo", &CartObject::moveVelo).Field("waitTime", &CartObject::waitTime);
  t.Field("distance", &CartObject::distance).Field("isRun", &CartObject::isRun);
}

}  // namespace holm
