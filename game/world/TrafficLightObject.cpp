/*
 * Runs one traffic light and reports a fault when the player's car enters its trigger on red.
 * LaneSet prepares it for the road level: markers placed, housings shown, lamps looked up and lit.
 * The light then stands still until OnMarkerPassed wakes it, after which Update counts delayTime
 * down and StepColor moves from green to yellow to red and back to green. trafficLightColor is the
 * state shared by the lamps and the trigger check.
 */
#include "game/world/TrafficLightObject.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/world/RuleRoad.h"
#include "game/world/RunReports.h"

namespace holm {
namespace {

// A hidden housing yields null just as a missing one does, and Show ignores null handles, so the
// lamps of unused housings need no special case.
GameObject* Child(const Handle<GameObject>& housing, const char* name) {
  if (!housing || !housing->activeSelf()) return nullptr;
  Transform* lamp = housing->transform().Find(name);
  return lamp ? &lamp->gameObject() : nullptr;
}

void Show(const Handle<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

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

void TrafficLightObject::LaneSet() {
  laneIndex = RuleRoad::Level();
  if (!tool) tool = RuleRoad::Path();
  PlaceMarkers();
  // The order matters: Child looks only into housings that are active, so they must be shown
  // before FindLamps runs, and RefreshLamps needs the lamps that FindLamps stores.
  ShowHousings();
  FindLamps();
  RefreshLamps();
}

void TrafficLightObject::PlaceMarkers() {
  if (!tool) {
    Log::Warn("{}: no road path to place the light's markers on", transform().PathName());
    return;
  }
  const VertexPath& path = tool->path();
  const float x = RuleRoad::PlacementDistance(path, transform());
  // As the length is subtracted, a marker with awakeLength 30 on a light at distance 100 stands at
  // 70, ahead of the light.
  if (awakeObject) RuleRoad::PlaceAt(awakeObject->transform(), path, x - awakeLength);
  if (signEndObject) RuleRoad::PlaceAt(signEndObject->transform(), path, x - signEndLength);
}

void TrafficLightObject::ShowHousings() {
  if (laneIndex < 2 || laneIndex > 4) Log::Warn("{}: no housing for road level {}", transform().PathName(), laneIndex);
  Show(object2, laneIndex == 2);
  Show(object3, laneIndex == 3);
  Show(object4, laneIndex == 4);
  Show(object2_2, laneIndex == 2);
  Show(object3_2, laneIndex == 3);
  Show(object4_2, laneIndex == 4);
}

void TrafficLightObject::FindLamps() {
  const Handle<GameObject>& first = laneIndex == 2 ? object2 : laneIndex == 3 ? object3 : object4;
  const Handle<GameObject>& second = laneIndex == 2 ? object2_2 : laneIndex == 3 ? object3_2 : object4_2;
  redObject = Child(first, "Red");
  greenObject = Child(first, "Green");
  yellowObject = Child(first, "Yellow");
  redObject2 = Child(second, "Red");
  greenObject2 = Child(second, "Green");
  yellowObject2 = Child(second, "Yellow");
}

void TrafficLightObject::OnMarkerPassed(bool isEnd) {
  // Either marker wakes the light, and nothing in this class puts it back to sleep.
  isAwake = true;
  if (RunReports* reports = RunReports::Find()) reports->RefreshNotice(NoticeKind::Notice_Left, 0, true, isEnd);
}

// The countdown is held until the light wakes, so the first change comes about 0.1 s after that.
// With the default values the light then turns from green to yellow, to red 1 s later and to green
// again after 3 s more.
void TrafficLightObject::Start() { delayTime = kFirstDelay; }

void TrafficLightObject::Update() {
  if (!isAwake) return;
  delayTime -= Time::deltaTime();
  if (delayTime < 0) StepColor();
}

// The new delay is added to delayTime, not assigned, so the time by which a frame overshot is
// carried over: at -0.02 a red delay of 3 leaves 2.98. This keeps the cycle from drifting with the
// frame rate.
void TrafficLightObject::StepColor() {
  switch (trafficLightColor) {
    case TrafficLightColor::Yellow:
      trafficLightColor = TrafficLightColor::Red;
      delayTime += redDelay;
      break;
    case TrafficLightColor::Green:
      trafficLightColor = TrafficLightColor::Yellow;
      delayTime += yellowDelay;
      break;
    case TrafficLightColor::Red:
      trafficLightColor = TrafficLightColor::Green;
      delayTime += greenDelay;
      break;
  }
  RefreshLamps();
}

void TrafficLightObject::RefreshLamps() {
  const bool red = trafficLightColor == TrafficLightColor::Red;
  const bool green = trafficLightColor == TrafficLightColor::Green;
  const bool yellow = trafficLightColor == TrafficLightColor::Yellow;
  Show(redObject, red);
  Show(greenObject, green);
  Show(yellowObject, yellow);
  Show(redObject2, red);
  Show(greenObject2, green);
  Show(yellowObject2, yellow);
}

void TrafficLightObject::OnTriggerEnter(Collider& other) {
  // Enter is the left operand so that it runs for each entering collider whatever the colour,
  // matching the unconditional Exit in OnTriggerExit.
  if (!_player.Enter(other) || trafficLightColor != TrafficLightColor::Red) return;
  if (RunReports* reports = RunReports::Find()) reports->AddFault(transform().position(), RunFault::RedLight);
}

void TrafficLightObject::OnTriggerExit(Collider& other) { _player.Exit(other); }

}  // namespace holm
