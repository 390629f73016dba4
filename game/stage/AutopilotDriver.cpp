#include "game/stage/AutopilotDriver.h"

#include <algorithm>
#include <cmath>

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
constexpr float kMergeGap = 14;    // road ahead that must be clear in the lane it moves to
constexpr float kBrakeGap = 14;    // road ahead in the own lane that makes the car stop
constexpr float kEdgeGap = 4.5f;   // road ahead in a lane it is leaving that makes it stop
constexpr float kEdgeKmh = 8;      // the pace it leaves a blocked lane at
constexpr float kCoinReach = 45;   // coins this far ahead pull the car into their lane
constexpr float kLimitReach = 60;  // limits this far ahead already cap the pace
constexpr float kLimitMargin = 6;  // km/h kept under a limit
constexpr float kLightReach = 30;  // lights this far ahead are watched
// Nothing farther than this in a straight line matters to any of the above.
constexpr float kSightReach = 70;
// Braking from cruise takes about this much road per (m/s)^2; a light closer than that is passed.
constexpr float kStopLengthPerSpeed2 = 0.06f;

float SteeringLookAhead(float speed) { return std::max(9.f, speed * 1.1f); }

}  // namespace

void AutopilotDriver::Drive(const RunPlayerCar& car, const AutopilotRoad& road, const AutopilotSight& sight,
                            AutopilotControls& controls) {
  const Transform& body = car.transform();
  const AutopilotRoad::Spot spot = road.SpotOf(body.position());
  const View view{road,       sight,    road.Obstacles(sight, body.position(), kSightReach), body.position(),
                  spot.along, spot.side};
  ChooseLane(view);
  // Aiming past the lane centre by the car's own offset pulls it back to the middle, where a block
  // in the next lane leaves room on both sides.
  const float centre = AutopilotRoad::LaneCentre(_lane);
  const float aim = centre + std::clamp(centre - spot.side, -1.5f, 1.5f);
  const float speed = car.GetSpeed();
  controls.SteerToward(body, road.PointAt(spot.along + SteeringLookAhead(speed), aim));
  if (controls.Gear() != 0) controls.Shift(0);
  const float kmh = speed * kKmhPerUnit;
  controls.HoldSpeed(kmh, TargetKmh(view, kmh));
}

int AutopilotDriver::WantedLane(const View& view) const {
  const AutopilotRoad& road = view.road;
  if (const LaneMObject* mission = view.sight.LaneMission(); mission && mission->targetLaneIndex > 0)
    return std::clamp(mission->targetLaneIndex, 1, road.Lanes());
  const ItemObject* nearest = nullptr;
  float nearestAhead = kCoinReach;
  for (const ItemObject* item : view.sight.Items()) {
    if (!AutopilotRoad::Near(item->transform().position(), view.position, kSightReach)) continue;
    const float ahead = road.AlongOf(item->transform().position()) - view.at;
    if (ahead > 0 && ahead < nearestAhead) {
      nearest = item;
      nearestAhead = ahead;
    }
  }
  if (!nearest) return _lane;
  const int lane = road.LaneAt(road.SpotOf(nearest->transform().position()).side);
  return lane > 0 ? lane : _lane;
}

void AutopilotDriver::ChooseLane(const View& view) {
  const float at = view.at;
  const auto& obstacles = view.obstacles;
  auto free = [&](int lane) { return !AutopilotRoad::Blocked(obstacles, lane, at - kSideGap, at + kMergeGap); };
  const int wanted = WantedLane(view);
  // One lane over at a time: crossing a lane is only as safe as that lane.
  if (wanted != _lane) {
    const int next = _lane + (wanted > _lane ? 1 : -1);
    if (free(next)) _lane = next;
    return;
  }
  if (!AutopilotRoad::Blocked(obstacles, _lane, at + 2, at + kLookAhead)) return;
  for (int lane : {_lane + 1, _lane - 1})
    if (lane >= 1 && lane <= view.road.Lanes() && free(lane)) {
      _lane = lane;
      return;
    }
}

float AutopilotDriver::TargetKmh(const View& view, float kmh) const {
  if (MustStopForLight(view, kmh)) return 0;
  const float from = view.at + 2;
  if (AutopilotRoad::Blocked(view.obstacles, _lane, from, view.at + kBrakeGap)) return 0;
  float target = std::min(kCruiseKmh, LimitAhead(view) - kLimitMargin);
  // While it crosses over, the lanes it still touches: it edges past what stands there, pulling away.
  for (const int lane : view.road.LanesTouched(view.side)) {
    if (lane == _lane) continue;
    if (AutopilotRoad::Blocked(view.obstacles, lane, from, view.at + kEdgeGap)) return 0;
    if (AutopilotRoad::Blocked(view.obstacles, lane, from, view.at + kBrakeGap)) target = std::min(target, kEdgeKmh);
  }
  return target;
}

bool AutopilotDriver::MustStopForLight(const View& view, float kmh) {
  const float speed = kmh / kKmhPerUnit;
  for (const TrafficLightObject* light : view.sight.Lights()) {
    if (!AutopilotRoad::Near(light->transform().position(), view.position, kSightReach)) continue;
    const float ahead = view.road.AlongOf(light->transform().position()) - view.at;
    if (ahead <= 1 || ahead >= kLightReach || light->trafficLightColor == TrafficLightColor::Green) continue;
    // A light that turns yellow too close to stop before is crossed before it turns red.
    if (light->trafficLightColor == TrafficLightColor::Yellow && ahead < speed * speed * kStopLengthPerSpeed2) continue;
    return true;
  }
  return false;
}

float AutopilotDriver::LimitAhead(const View& view) {
  float limit = kCruiseKmh + kLimitMargin;
  for (const SpeedLimitObject* sign : view.sight.Limits()) {
    if (!AutopilotRoad::Near(sign->transform().position(), view.position, kSightReach)) continue;
    const float ahead = view.road.AlongOf(sign->transform().position()) - view.at;
    if (ahead > -5 && ahead < kLimitReach) limit = std::min(limit, sign->limitSpeed);
  }
  return limit;
}

}  // namespace holm
