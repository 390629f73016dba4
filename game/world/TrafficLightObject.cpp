#include "game/world/TrafficLightObject.h"

namespace holm {

void TrafficLightObject::Describe(ComponentTypeBuilder<TrafficLightObject>& t) {
  t.Field("trafficLightColor", &TrafficLightObject::trafficLightColor);
  t.Field("redDelay", &TrafficLightObject::redDelay).Field("greenDelay", &TrafficLightObject::greenDelay);
  t.Field("yellowDelay", &TrafficLightObject::yellowDelay);
  t.Field("object2", &TrafficLightObject::object2).Field("object3", &TrafficLightObject::object3);
  t.Field("object4", &TrafficLightObject::object4).Field("object2_2", &TrafficLightObject::object2_2);
  t.Field("object3_2", &TrafficLightObject::object3_2).Field("object4_2", &TrafficLightObject::object4_2);
  t.Field("awakeLength", &TrafficLightObject::awakeLength).Field("awakeObject", &TrafficLightObject::awakeObject);
  t.Field("signEndLength", &TrafficLightObject::signEndLength);
  t.Field("signEndObject", &TrafficLightObject::signEndObject);
}

void TrafficLightObject::LaneSet() {}

}  // namespace holm
