#pragma once
// A traffic light that wakes when the player nears it and then cycles its colours. The cycle and the
// red-light judgement arrive with the world-object behaviour; for now it holds what the stage sets.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/world/TrafficLightColor.h"

namespace holm {

class TrafficLightObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<TrafficLightObject>& t);

  // Places the markers along the road and shows the housing of the road level; the stage calls it
  // after setting the values. The placement arrives with the traffic rules.
  void LaneSet();

  TrafficLightColor trafficLightColor = TrafficLightColor::Green;
  float redDelay = 3;
  float greenDelay = 6;
  float yellowDelay = 1;
  Handle<GameObject> object2, object3, object4;
  Handle<GameObject> object2_2, object3_2, object4_2;
  float awakeLength = 0;
  Handle<GameObject> awakeObject;
  float signEndLength = 0;
  Handle<GameObject> signEndObject;
  Handle<GameObject> redObject, greenObject, yellowObject;
  Handle<GameObject> redObject2, greenObject2, yellowObject2;
  float delayTime = 0;
  bool isAwake = false;
  int laneIndex = 0;
};

}  // namespace holm
