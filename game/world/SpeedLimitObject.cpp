#include "game/world/SpeedLimitObject.h"

namespace holm {

void SpeedLimitObject::Describe(ComponentTypeBuilder<SpeedLimitObject>& t) {
  t.Field("limitSpeed", &SpeedLimitObject::limitSpeed).Field("signLength", &SpeedLimitObject::signLength);
  t.Field("signEndLength", &SpeedLimitObject::signEndLength);
  t.Field("signObject2", &SpeedLimitObject::signObject2).Field("signObject3", &SpeedLimitObject::signObject3);
  t.Field("signObject4", &SpeedLimitObject::signObject4).Field("camObject2", &SpeedLimitObject::camObject2);
  t.Field("camObject3", &SpeedLimitObject::camObject3).Field("camObject4", &SpeedLimitObject::camObject4);
  t.Field("signEndObject", &SpeedLimitObject::signEndObject);
}

void SpeedLimitObject::LaneSet() {}

}  // namespace holm
