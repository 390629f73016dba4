#include "game/stage/AutopilotParker.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/world/ArrowObject.h"
#include "game/world/ParkingArea.h"
#include "game/world/RunPlayerCar.h"

namespace holm {
namespace {

constexpr float kKmhPerUnit = 3.6f;
constexpr int kDrive = 0;
constexpr int kReverse = 2;
constexpr int kPark = 3;
constexpr float kStanding = 0.3f;      // units per second
constexpr float kApproachLength = 11;  // the point in front of the bay the car lines up from
constexpr float kApproachReached = 3;
constexpr float kAxisLookAhead = 4;
constexpr float kStopBefore = 0.6f;  // the car's centre this far before the bay's centre: brake
constexpr float kCheckFrom = -5;     // from here on the car must be lined up with the bay
constexpr float kSideTolerance = 0.55f;
constexpr float kHeadingTolerance = 0.97f;  // cosine, about 14 degrees
constexpr float kBackOutTo = -10;

constexpr float kArrowKmh = 14;
constexpr float kTightReach = 9;         // arrows nearer than this may be out of the wheel's reach
constexpr float kTightCosine = 0.5f;     // more than 60 degrees off the nose
constexpr float kLinedUpCosine = 0.87f;  // within 30 degrees
constexpr float kApproachKmh = 12;
constexpr float kBayKmh = 6;

}  // namespace

bool AutopilotParker::HasWork() { return NextBay() != nullptr; }

const ParkingArea* AutopilotParker::NextBay() {
  GameObject* missions = GameObject::Find("MissionObject");
  if (!missions) return nullptr;
  const std::vector<ParkingArea*> bays = missions->GetComponentsInChildren<ParkingArea>();
  return bays.empty() ? nullptr : bays.front();
}

void AutopilotParker::Park(const RunPlayerCar& car, const AutopilotSight& sight, AutopilotControls& controls) {
  if (const std::vector<const ArrowObject*> arrows = sight.Arrows(); !arrows.empty()) {
    FollowArrow(car, controls, arrows.front()->transform().position());
    return;
  }
  const ParkingArea* bay = NextBay();
  if (!bay) return;
  if (bay != _bay) {
    _bay = bay;
    _phase = Phase::Approach;
  }
  ParkIn(car, *bay, controls);
}

// An arrow too far round to reach on full lock is made reachable by backing up first, turning the
// tail away from it.
void AutopilotParker::FollowArrow(const RunPlayerCar& car, AutopilotControls& controls, const Vec3& arrow) {
  const Transform& body = car.transform();
  Vec3 toArrow = arrow - body.position();
  toArrow.y = 0;
  Vec3 heading = body.forward();
  heading.y = 0;
  const float cosine = glm::dot(glm::normalize(heading), glm::normalize(toArrow));
  const float distance = glm::length(toArrow);
  if (!_backingUp && distance < kTightReach && cosine < kTightCosine) _backingUp = true;
  if (_backingUp && (cosine > kLinedUpCosine || distance > kTightReach * 1.5f)) _backingUp = false;
  if (_backingUp) {
    // Backing toward the point opposite the arrow swings the nose round to it.
    controls.SteerToward(body, body.position() - toArrow, true);
    Roll(car, controls, true, kBayKmh);
    return;
  }
  controls.SteerToward(body, arrow);
  Roll(car, controls, false, cosine < kLinedUpCosine ? kBayKmh : kArrowKmh);
}

void AutopilotParker::ParkIn(const RunPlayerCar& car, const ParkingArea& bay, AutopilotControls& controls) {
  const Transform& body = car.transform();
  const Vec3 centre = bay.transform().position();
  Vec3 axis = bay.transform().forward();
  axis.y = 0;
  axis = glm::normalize(axis);
  const Vec3 offset = body.position() - centre;
  const float along = glm::dot(offset, axis);
  const Vec3 sideways = offset - axis * along;
  Vec3 heading = body.forward();
  heading.y = 0;
  const bool linedUp = glm::length(Vec3(sideways.x, 0, sideways.z)) < kSideTolerance &&
                       glm::dot(glm::normalize(heading), axis) > kHeadingTolerance;
  const Vec3 approach = centre - axis * kApproachLength;
  switch (_phase) {
    case Phase::Approach:
      controls.SteerToward(body, approach);
      Roll(car, controls, false, kApproachKmh);
      if (glm::distance(Vec3(body.position().x, 0, body.position().z), Vec3(approach.x, 0, approach.z)) <
              kApproachReached ||
          (along > -kApproachLength && along < 0 && glm::length(sideways) < 1.5f))
        _phase = Phase::Enter;
      return;
    case Phase::Enter:
      if (along > kCheckFrom && !linedUp && along < -kStopBefore) {
        _phase = Phase::BackOut;
        return;
      }
      break;
    case Phase::BackOut:
      // Backing along the axis, aiming at the approach point behind.
      controls.SteerToward(body, centre + axis * (along - kAxisLookAhead) + sideways * 0.5f, true);
      Roll(car, controls, true, kBayKmh);
      if (along < kBackOutTo) _phase = Phase::Enter;
      return;
  }
  // Pursues a point a little ahead on the bay's axis, so the car closes on the axis itself; side
  // errors are aimed past, the wheel's response at walking pace being small.
  controls.SteerToward(body, centre + axis * std::min(along + kAxisLookAhead, 2.f) - sideways * 1.5f);
  if (along < -kStopBefore) {
    Roll(car, controls, false, kBayKmh);
    return;
  }
  controls.Brake();
  if (car.GetSpeed() < kStanding && controls.Gear() != kPark) controls.Shift(kPark);
}

void AutopilotParker::Roll(const RunPlayerCar& car, AutopilotControls& controls, bool backward, float kmh) {
  const int gear = backward ? kReverse : kDrive;
  if (controls.Gear() != gear) {
    // The lever moves only once the car stands, so it never shifts against the car's motion.
    if (car.GetSpeed() > kStanding) {
      controls.Brake();
      return;
    }
    controls.Shift(gear);
  }
  controls.HoldSpeed(car.GetSpeed() * kKmhPerUnit, kmh);
}

}  // namespace holm
