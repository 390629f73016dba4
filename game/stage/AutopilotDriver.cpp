#include "game/stage/AutopilotDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/world/ItemObject.h"
#include "game/world/LaneMObject.h"
#include "game/world/RunPlayerCar.h"
#include "game/world/SpeedLimitObject.h"
#include "game/world/TrafficLightObject.h"

namespace holm {
namespace {

constexpr float kKmhPerUnit = 3.6f;
constexpr float kLookAhead = 35;   // road ahead in which a lane counts as blocked
constexpr float kSideGap = 8;      // road behind the car a neighbour still blocks a lane change
constexpr float kBrakeGap = 11;    // road ahead in the own lane that makes the car stop
constexpr float kCoinReach = 45;   // coins this far ahead pull the car into their lane
constexpr float kLimitReach = 60;  // limits this far ahead already cap the pace
constexpr float kLimitMargin = 6;  // km/h kept under a limit
constexpr float kLightReach = 30;  // lights this far ahead are watched
// Braking from cruise takes about this much road per (m/s)^2; a light closer than that is passed.
constexpr float kStopLengthPerSpeed2 = 0.06f;

float SteeringLookAhead(float speed) { return std::max(9.f, speed * 1.1f); }

}  // namespace

void AutopilotDriver::Drive(const RunPlayerCar& car, AutopilotRoad& road, AutopilotControls& controls) {
  const Transform& body = car.transform();
  const AutopilotRoad::Spot spot = road.SpotOf(body.position());
  const std::vector<AutopilotRoad::Obstacle> obstacles = road.Obstacles();
  ChooseLane(road, obstacles, spot.along);
  // Aiming past the lane centre by the car's own offset pulls it back to the middle, where a block
  // in the next lane leaves room on both sides.
  const float centre = AutopilotRoad::LaneCentre(_lane);
  const float aim = centre + std::clamp(centre - spot.side, -1.5f, 1.5f);
  const float speed = car.GetSpeed();
  controls.SteerToward(body, road.PointAt(spot.along + SteeringLookAhead(speed), aim));
  if (controls.Gear() != 0) controls.Shift(0);
  const float kmh = speed * kKmhPerUnit;
  controls.HoldSpeed(kmh, TargetKmh(road, obstacles, spot.along, kmh));
}

int AutopilotDriver::WantedLane(const AutopilotRoad& road, float at) const {
  if (const LaneMObject* mission = FindObjectOfType<LaneMObject>(); mission && mission->targetLaneIndex > 0)
    return std::clamp(mission->targetLaneIndex, 1, road.Lanes());
  const ItemObject* nearest = nullptr;
  float nearestAhead = kCoinReach;
  for (const ItemObject* item : World::Current().FindObjectsOfType<ItemObject>()) {
    const float ahead = road.AlongOf(item->transform().position()) - at;
    if (ahead > 0 && ahead < nearestAhead) {
      nearest = item;
      nearestAhead = ahead;
    }
  }
  if (!nearest) return _lane;
  const int lane = road.LaneAt(road.SpotOf(nearest->transform().position()).side);
  return lane > 0 ? lane : _lane;
}

void AutopilotDriver::ChooseLane(const AutopilotRoad& road, const std::vector<AutopilotRoad::Obstacle>& obstacles,
                                 float at) {
  auto free = [&](int lane) { return !AutopilotRoad::Blocked(obstacles, lane, at - kSideGap, at + kLookAhead); };
  const int wanted = WantedLane(road, at);
  // One lane over at a time: crossing a lane is only as safe as that lane.
  if (wanted != _lane) {
    const int next = _lane + (wanted > _lane ? 1 : -1);
    if (free(next)) _lane = next;
    return;
  }
  if (!AutopilotRoad::Blocked(obstacles, _lane, at + 2, at + kLookAhead)) return;
  for (int lane : {_lane + 1, _lane - 1})
    if (lane >= 1 && lane <= road.Lanes() && free(lane)) {
      _lane = lane;
      return;
    }
}

float AutopilotDriver::TargetKmh(const AutopilotRoad& road, const std::vector<AutopilotRoad::Obstacle>& obstacles,
                                 float at, float kmh) const {
  if (MustStopForLight(road, at, kmh)) return 0;
  if (AutopilotRoad::Blocked(obstacles, _lane, at + 2, at + kBrakeGap)) return 0;
  return std::min(kCruiseKmh, LimitAhead(road, at) - kLimitMargin);
}

bool AutopilotDriver::MustStopForLight(const AutopilotRoad& road, float at, float kmh) {
  const float speed = kmh / kKmhPerUnit;
  for (const TrafficLightObject* light : World::Current().FindObjectsOfType<TrafficLightObject>()) {
    const float ahead = road.AlongOf(light->transform().position()) - at;
    if (ahead <= 1 || ahead >= kLightReach || light->trafficLightColor == TrafficLightColor::Green) continue;
    // A light that turns yellow too close to stop before is crossed before it turns red.
    if (light->trafficLightColor == TrafficLightColor::Yellow && ahead < speed * speed * kStopLengthPerSpeed2) continue;
    return true;
  }
  return false;
}

float AutopilotDriver::LimitAhead(const AutopilotRoad& road, float at) {
  float limit = kCruiseKmh + kLimitMargin;
  for (const SpeedLimitObject* sign : World::Current().FindObjectsOfType<SpeedLimitObject>()) {
    const float ahead = road.AlongOf(sign->transform().position()) - at;
    if (ahead > -5 && ahead < kLimitReach) limit = std::min(limit, sign->limitSpeed);
  }
  return limit;
}

}  // namespace holm
