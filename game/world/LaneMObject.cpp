/*
 * Runs the lane mission as a fixed-period sampler: Update saves up frame time and calls Step once
 * per period. Step measures the car's side distance, credits the movement since the last sample if
 * the car is in the target lane, and lets ChooseTarget drop a finished entry and draw a new lane.
 * The front of moveDistanceList is the unit in progress, so Step may run only while the list has
 * entries. Once it is empty, the next Update ends the mission.
 */
#include "game/world/LaneMObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/world/RuleRoad.h"
#include "game/world/RunReports.h"

namespace holm {

void LaneMObject::Describe(ComponentTypeBuilder<LaneMObject>& t) {
  t.Field("isTutorial", &LaneMObject::isTutorial).Field("moveDistanceList", &LaneMObject::moveDistanceList);
}

int LaneMObject::GetLaneIndex(float w) {
  // The band edges are decimals; a side distance given exactly at one lands a hair either side in float.
  constexpr float kEdge = 1e-4f;
  // Lane 1 has its centre at 2.7 and covers 0.7 to 4.7, lane 2 covers 4.7 to 8.7. Searching
  // upwards gives 4.7 to lane 1.
  for (int n = 1; n <= 4; ++n) {
    const float centre = kLaneWidth * n - 1.3f;
    if (w >= centre - 2 - kEdge && w <= centre + 2 + kEdge) return n;
  }
  return 0;
}

// A car midway between the first two lanes, at 4.7, gives (4.7 - 2.7) / 4 + 1 = 1.5.
float LaneMObject::GetLaneIndex_Float(float w) { return (w - kFirstLaneCentre) / kLaneWidth + 1; }

float LaneMObject::GetRemainDistance() const {
  if (moveDistanceList.empty()) return 0;
  // Clamped because a sample can overshoot: 103 driven of 100 leaves 0, not -3.
  return std::max(static_cast<float>(moveDistanceList.front()) - moveDistance, 0.f);
}

float LaneMObject::LaneOffset(int lane) {
  return lane >= 1 && lane <= 4 ? kFirstLaneCentre + kLaneWidth * (lane - 1) : 0.1f;
}

void LaneMObject::Update() {
  if (moveDistanceList.empty()) {
    EndMission();
    return;
  }
  checkDelay += Time::deltaTime();
  // A step that clears the last unit leaves the end to the next frame.
  while (checkDelay > kCheckDelay && !moveDistanceList.empty()) {
    checkDelay -= kCheckDelay;
    Step();
  }
}

void LaneMObject::EndMission() {
  Transform* group = transform().parent();
  // Leaves the group before the reports below, since Destroy alone would keep the object under it
  // until the frame ends.
  if (group) transform().SetParent(group->parent(), true);
  Destroy(gameObject());
  if (RunReports* reports = RunReports::Find()) {
    reports->RefreshLaneMission(0, 0, 0, 0, false, true);
    reports->RefreshMission(false, true);
  }
}

void LaneMObject::Step() {
  // Looked up until found: the stage places the car after its missions.
  if (!playerInfo) playerInfo = RunPlayerCar::Find();
  if (!pathCreator) pathCreator = RuleRoad::Path();
  if (!playerInfo || !pathCreator) {
    Log::Once("LaneMObject.Step", "LaneMObject: no PlayerCar or no road path; the lane mission waits");
    return;
  }
  const VertexPath& path = pathCreator->path();
  const float distance = playerInfo->GetDistance();
  const Vec3 position = playerInfo->GetPosition();
  // A plain length has no sign, so the left and right of the reference line give the same value.
  const float w = glm::length(position - path.GetPointAtDistance(distance));
  const bool inTarget = GetLaneIndex(w) == targetLaneIndex;

  // A zero vector means there is no earlier sample, so the first one adds nothing. The previous
  // position is also stored outside the target lane; otherwise returning to it would credit the
  // whole detour.
  if (inTarget && prevCarPosition != Vec3(0)) moveDistance += glm::length(prevCarPosition - position);
  prevCarPosition = position;

  bool cleared = false;
  // Target 0 means none has been drawn yet, so the first step comes here without having finished a
  // unit.
  if (targetLaneIndex == 0 || (inTarget && moveDistance > moveDistanceList.front())) {
    cleared = ChooseTarget(w);
    // With the last unit gone there is nothing left to show, and EndMission sends the closing
    // report.
    if (cleared && moveDistanceList.empty()) return;
  }

  // Placed after the choice above because the marker's side offset depends on the target lane.
  if (isTutorial && distance != 0) {
    isTutorial = false;
    PlaceTutorialTarget(path, distance);
  }

  // The lane is compared again instead of using inTarget, because ChooseTarget may just have
  // changed the target.
  if (RunReports* reports = RunReports::Find())
    reports->RefreshLaneMission(targetLaneIndex, GetRemainDistance(), kCheckDelay,
                                static_cast<int>(moveDistanceList.size()), GetLaneIndex(w) == targetLaneIndex, cleared);
}

bool LaneMObject::ChooseTarget(float w) {
  // Tested again because the very first draw also comes through here, and it must not use up an
  // entry. Distance beyond the unit's length is not carried over.
  const bool cleared = moveDistance > moveDistanceList.front();
  if (cleared) {
    moveDistance = 0;
    moveDistanceList.erase(moveDistanceList.begin());
  }
  // Never the lane the car is nearest to, so every unit asks for a change.
  const int nearest = static_cast<int>(std::nearbyint(GetLaneIndex_Float(w)));
  std::vector<int> lanes;
  // On a road of level 3 with the car nearest to lane 2, the draw is between 1 and 3. If no lane
  // is left, the target stays as it was.
  for (int lane = 1; lane <= RuleRoad::Level(); ++lane)
    if (lane != nearest) lanes.push_back(lane);
  if (!lanes.empty()) targetLaneIndex = lanes[Random::Global().Range(0, static_cast<int>(lanes.size()))];
  if (RunReports* reports = RunReports::Find()) reports->RefreshMission(false, true);
  return cleared;
}

void LaneMObject::PlaceTutorialTarget(const VertexPath& path, float distance) {
  static const char* kTarget = "Prefabs/InGame/Object/Object_TutorialTarget";
  std::shared_ptr<Template> source = Template::Load(kTarget);
  GameObject* target = source ? TemplateInstantiator::Instantiate(*source, &transform()) : nullptr;
  if (!target) {
    Log::Warn("LaneMObject: no tutorial target {}", kTarget);
    return;
  }
  const float ahead = distance + kTutorialAhead;
  // Turning the road's direction a quarter turn about the up axis gives the sideways axis for the
  // lane offset.
  const Vec3 right = Math::AngleAxis(90, Math::Up) * path.GetDirectionAtDistance(ahead);
  target->transform().SetPosition(path.GetPointAtDistance(ahead) - Vec3(0, kTutorialDrop, 0) +
                                  right * LaneOffset(targetLaneIndex));
}

}  // namespace holm
