#pragma once
// A speed limit with its warning sign and camera. The speed check arrives with the world-object
// behaviour; for now it holds what the stage sets.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace holm {

class SpeedLimitObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<SpeedLimitObject>& t);

  // Places the sign and end marker along the road and shows the variant of the road level; the
  // stage calls it after setting the values. The placement arrives with the traffic rules.
  void LaneSet();

  // km/h
  float limitSpeed = 40;
  float signLength = 10;
  float signEndLength = -10;
  Handle<GameObject> signObject2, signObject3, signObject4;
  Handle<GameObject> camObject2, camObject3, camObject4;
  Handle<GameObject> signEndObject;
  int laneIndex = 0;
};

}  // namespace holm
