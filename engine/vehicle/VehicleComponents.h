#pragma once
// Registers the vehicle kit's components (WheelCollider, VehicleController, VehicleAudio).

namespace holm {

void RegisterVehicleComponents();

}  // namespace holm
