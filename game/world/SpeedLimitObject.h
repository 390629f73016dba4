#pragma once
// A speed limit with its warning sign, speed camera and end marker; entering its trigger too fast
// counts as a crash.
#include "engine/path/PathCreator.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/data/Units.h"
#include "game/world/RulePlayerContact.h"

namespace holm {

class SpeedLimitObject : public Behaviour {
 public:
  static constexpr float kKmhPerUnit = kKmhPerMps;
  // The km/h conversion of an exact limit speed comes out a few millionths high.
  static constexpr float kSpeedTolerance = 0.001f;

  static void Describe(ComponentTypeBuilder<SpeedLimitObject>& t);

  // Places the sign and end marker along the road and shows the sign, camera and face of the road
  // level and limit; the stage calls it after setting the values.
  void LaneSet();
  // The player passed the sign or the end marker.
  void OnMarkerPassed(bool isEnd);
  // A car entering at this speed is caught.
  bool IsSpeeding(float kmh) const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // km/h
  float limitSpeed = 40;
  float signLength = 10;
  float signEndLength = -10;
  Handle<GameObject> signObject2, signObject3, signObject4;
  Handle<GameObject> camObject2, camObject3, camObject4;
  Handle<GameObject> signEndObject;
  Handle<PathCreator> tool;
  int laneIndex = 0;

 private:
  const Handle<GameObject>& ShownSign() const;
  void PlaceMarkers();
  void ShowVariant();
  void ShowFace(GameObject* holder) const;

  RulePlayerContact _player;
};

}  // namespace holm
