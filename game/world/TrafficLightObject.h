#pragma once
// A traffic light that wakes when the player nears it and then cycles its colours; entering its
// trigger on red counts as a crash.
#include "engine/path/PathCreator.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/world/RulePlayerContact.h"
#include "game/world/TrafficLightColor.h"

namespace holm {

class TrafficLightObject : public Behaviour {
 public:
  static constexpr float kFirstDelay = 0.1f;

  static void Describe(ComponentTypeBuilder<TrafficLightObject>& t);

  // Places the markers along the road and shows the housings of the road level with their lamps; the
  // stage calls it after setting the values.
  void LaneSet();
  // The player passed a marker: the light wakes and the screen shows the warning (or the end effect).
  void OnMarkerPassed(bool isEnd);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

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
  Handle<PathCreator> tool;

 private:
  void PlaceMarkers();
  void ShowHousings();
  void FindLamps();
  void StepColor();
  void RefreshLamps();

  RulePlayerContact _player;
};

}  // namespace holm
