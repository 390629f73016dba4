#include "game/stage/AutopilotRoad.h"

#include <cmath>

#include "engine/path/PathCreator.h"
#include "engine/scene/GameObject.h"
#include "game/stage/AutopilotSight.h"
#include "game/stage/MapTool.h"

namespace holm {
namespace {

// The sampled path runs this far right of the reference line.
constexpr float kPathOffset = 0.1f;
// Offsets inside this belong to the median or the other carriageway.
constexpr float kMedianEdge = 0.7f;
// A lane is touched by what stands within this of its centre: half a lane and half a car.
constexpr float kTouchReach = 2.9f;
// Where a mover will be, in seconds from now.
constexpr float kForesight[] = {0.f, 0.7f, 1.4f, 2.1f};

}  // namespace

bool AutopilotRoad::Find() {
  GameObject* plane = GameObject::Find("Plane");
  const PathCreator* creator = plane ? plane->GetComponent<PathCreator>() : nullptr;
  _path = creator && creator->path().length() > 0 ? &creator->path() : nullptr;
  if (const MapTool* builder = plane ? plane->GetComponent<MapTool>() : nullptr) _lanes = builder->roadLevel;
  return _path != nullptr;
}

AutopilotRoad::Spot AutopilotRoad::SpotOf(const Vec3& position) const {
  if (!_path) return {};
  const float along = _path->GetClosestDistanceAlongPath(position);
  const Vec3 direction = _path->GetDirectionAtDistance(along);
  const Vec3 right(direction.z, 0, -direction.x);
  return {along, glm::dot(position - _path->GetPointAtDistance(along), right) + kPathOffset};
}

int AutopilotRoad::LaneAt(float side) const {
  if (side <= kMedianEdge) return 0;
  const int lane = static_cast<int>(std::lround((side - kFirstLaneCentre) / kLaneWidth)) + 1;
  return std::clamp(lane, 1, _lanes);
}

std::vector<int> AutopilotRoad::LanesTouched(float side) const {
  std::vector<int> lanes;
  for (int lane = 1; lane <= _lanes; ++lane)
    if (std::abs(LaneCentre(lane) - side) < kTouchReach) lanes.push_back(lane);
  return lanes;
}

Vec3 AutopilotRoad::PointAt(float along, float side) const {
  if (!_path) return Vec3(0);
  const Vec3 direction = _path->GetDirectionAtDistance(along);
  const Vec3 right(direction.z, 0, -direction.x);
  return _path->GetPointAtDistance(along) + right * (side - kPathOffset);
}

std::vector<AutopilotRoad::Obstacle> AutopilotRoad::Obstacles(const AutopilotSight& sight, const Vec3& around,
                                                              float reach) const {
  std::vector<Obstacle> out;
  if (!_path) return out;
  for (const AutopilotSight::Mover& mover : sight.Movers()) {
    const Vec3 position = mover.transform->position();
    if (!Near(position, around, reach)) continue;
    for (const float seconds : kForesight) {
      const Spot spot = SpotOf(position + mover.velocity * seconds);
      for (const int lane : LanesTouched(spot.side)) out.push_back({spot.along, lane});
      // A standing thing stays where it is.
      if (glm::length(mover.velocity) < 0.1f) break;
    }
  }
  return out;
}

bool AutopilotRoad::Near(const Vec3& a, const Vec3& b, float reach) {
  const Vec3 d = a - b;
  return d.x * d.x + d.z * d.z < reach * reach;
}

bool AutopilotRoad::Blocked(const std::vector<Obstacle>& obstacles, int lane, float from, float to) {
  for (const Obstacle& o : obstacles)
    if (o.lane == lane && o.along >= from && o.along <= to) return true;
  return false;
}

}  // namespace holm
