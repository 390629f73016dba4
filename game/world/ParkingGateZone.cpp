/*
 * Switches the camera view and the car's driving values together, on the first player collider to
 * enter.
 */
#include "game/world/ParkingGateZone.h"

#include "game/world/MissionGroup.h"
#include "game/world/RunCamera.h"
#include "game/world/RunPlayerCar.h"

namespace holm {

void ParkingGateZone::OnTriggerEnter(Collider& other) {
  if (!_contact.Enter(other)) return;
  const bool inLot = type == ParkingGateZoneType::Enter;
  if (RunCamera* camera = RunCamera::Find()) camera->SetTopView(inLot);
  GameObject* car = MissionGroup::PlayerCar();
  if (auto* controller = car ? car->GetComponent<RunPlayerCar>() : nullptr) controller->SetCarStatus(false, inLot);
}

// Exits must be passed on, or the contact would stay occupied and the next pass would not count as
// first.
void ParkingGateZone::OnTriggerExit(Collider& other) { _contact.Exit(other); }

}  // namespace holm
