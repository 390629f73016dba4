#include "CarefulDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/path/PathCreator.h"
#include "engine/scene/GameObject.h"
#include "game/stage/MapTool.h"
#include "game/world/CarPathFollowObject.h"
#include "game/world/RunPlayerCar.h"
#include "game/world/TrafficLightObject.h"

namespace holm::drivetest {

namespace {

constexpr float kLookAhead = 35;  // units ahead in which a lane counts as blocked
constexpr float kSideGap = 8;     // units behind the car a neighbour still counts when changing lanes
constexpr float kBrakeGap = 11;   // units ahead in the own lane that make the car stop

const VertexPath* Road() {
  GameObject* plane = GameObject::Find("Plane");
  auto* holder = plane ? plane->GetComponent<PathCreator>() : nullptr;
  return holder ? &holder->path() : nullptr;
}

int RoadLevel() {
  GameObject* plane = GameObject::Find("Plane");
  auto* builder = plane ? plane->GetComponent<MapTool>() : nullptr;
  return builder ? builder->roadLevel : 2;
}

float LaneOffset(int lane) { return 4.f * static_cast<float>(lane) - 1.3f; }

struct RoadSpot {
  float along;
  float side;  // right of the reference line
};

RoadSpot SpotOf(const VertexPath& road, const Vec3& position) {
  const float along = road.GetClosestDistanceAlongPath(position);
  const Vec3 direction = road.GetDirectionAtDistance(along);
  const Vec3 right(direction.z, 0, -direction.x);
  // The path runs 0.1 right of the reference line.
  return {along, glm::dot(position - road.GetPointAtDistance(along), right) + 0.1f};
}

}  // namespace

std::vector<CarefulDriver::Obstacle> CarefulDriver::Obstacles(const StageDrive& drive) {
  std::vector<Obstacle> out;
  const VertexPath* road = Road();
  if (!road) return out;
  auto add = [&](const Vec3& position) {
    const RoadSpot spot = SpotOf(*road, position);
    if (spot.side <= 0.7f) return;  // the other carriageway
    out.push_back({spot.along, static_cast<int>(std::lround((spot.side - 2.7f) / 4.f)) + 1});
  };
  for (const CarPathFollowObject* car : World::Current().FindObjectsOfType<CarPathFollowObject>())
    add(car->transform().position());
  if (GameObject* objects = GameObject::Find("Object"))
    for (const Transform* child : objects->transform().children())
      if (child->gameObject().name == "4x4block" || child->gameObject().name == "8x4block") add(child->position());
  return out;
}

bool CarefulDriver::Blocked(const std::vector<Obstacle>& obstacles, int lane, float from, float to) {
  for (const Obstacle& o : obstacles)
    if (o.lane == lane && o.distance >= from && o.distance <= to) return true;
  return false;
}

bool CarefulDriver::MustStopForLight(StageDrive& drive, float at) const {
  for (const TrafficLightObject* light : World::Current().FindObjectsOfType<TrafficLightObject>()) {
    const float ahead = drive.RoadDistanceOf(light->transform().position()) - at;
    if (light->trafficLightColor != TrafficLightColor::Green && ahead > 1 && ahead < 30) return true;
  }
  return false;
}

void CarefulDriver::operator()(StageDrive& drive) {
  const RunPlayerCar* car = drive.car();
  if (!car) return;
  const float at = car->GetDistance();
  const std::vector<Obstacle> obstacles = Obstacles(drive);
  // Back to the preferred lane when it is clear, else away from what blocks this one.
  const int lanes = RoadLevel();
  auto free = [&](int lane) { return !Blocked(obstacles, lane, at - kSideGap, at + kLookAhead); };
  if (_lane != _preferred && free(_preferred) && Blocked(obstacles, _lane, at, at + kLookAhead)) {
    _lane = _preferred;
    ++_laneChanges;
  } else if (Blocked(obstacles, _lane, at + 2, at + kLookAhead)) {
    // One lane over at a time: crossing a lane is only as safe as that lane.
    for (int lane : {_lane + 1, _lane - 1})
      if (lane >= 1 && lane <= lanes && free(lane)) {
        _lane = lane;
        ++_laneChanges;
        break;
      }
  }
  // Aiming past the lane centre by the car's own offset keeps it in the middle of the lane, where a
  // block in the next lane leaves room on both sides.
  const float target = LaneOffset(_lane);
  const float side = Road() ? SpotOf(*Road(), car->transform().position()).side : target;
  drive.SteerAlongRoad(target + std::clamp(target - side, -1.5f, 1.5f));
  const bool light = MustStopForLight(drive, at);
  const bool stop = light || Blocked(obstacles, _lane, at + 2, at + kBrakeGap);
  _stoppedAtLight |= light && drive.Speed() < 1;
  drive.Hold(KeyCode::S, stop);
  if (stop)
    drive.Hold(KeyCode::W, false);
  else
    drive.Cruise(_cruise);
}

}  // namespace holm::drivetest
