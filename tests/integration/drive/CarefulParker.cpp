#include "CarefulParker.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/world/ArrowObject.h"
#include "game/world/ParkingArea.h"
#include "game/world/RunPlayerCar.h"

namespace holm::drivetest {

namespace {

constexpr float kStopBefore = 1.0f;     // the car's centre this far before the bay's centre: brake
constexpr float kAxisLookAhead = 4.0f;  // how far along the bay's axis the steering aims ahead

}  // namespace

void CarefulParker::operator()(StageDrive& drive) {
  const RunPlayerCar* car = drive.car();
  GameObject* missions = GameObject::Find("MissionObject");
  if (!car || !missions) return;
  const std::vector<ParkingArea*> bays = missions->GetComponentsInChildren<ParkingArea>();

  const std::vector<ArrowObject*> arrows = World::Current().FindObjectsOfType<ArrowObject>();
  const bool shiftToDrive = drive.frame() % 30 == 0;
  if (!arrows.empty()) {
    if (shiftToDrive) drive.Tap(KeyCode::Alpha4);
    drive.SteerToward(arrows.front()->transform().position());
    drive.Hold(KeyCode::S, false);
    drive.Cruise(12);
    return;
  }
  if (bays.empty()) return;
  const Transform& bay = bays.front()->transform();
  const Vec3 centre = bay.position();
  const Vec3 forward = bay.forward();
  // Pursues a point a little ahead on the bay's axis, so the car closes on the axis itself and not
  // only on the bay's far end.
  const Vec3 offset = car->transform().position() - centre;
  const float along = glm::dot(offset, forward);
  // Small corrections are made larger than they are: the stick has a dead zone.
  const Vec3 sideways = offset - forward * along;
  drive.SteerToward(centre + forward * std::min(along + kAxisLookAhead, 6.f) - sideways * 1.5f);
  const bool inside = along > -kStopBefore;
  drive.Hold(KeyCode::S, inside);
  if (inside) {
    drive.Hold(KeyCode::W, false);
  } else {
    if (shiftToDrive) drive.Tap(KeyCode::Alpha4);
    drive.Cruise(6);
    if (drive.Speed() > 8) drive.Hold(KeyCode::S, true);
  }
  if (inside && drive.Speed() < 0.3f && drive.frame() % 20 == 0) drive.Tap(KeyCode::Alpha1);  // P
}

}  // namespace holm::drivetest
