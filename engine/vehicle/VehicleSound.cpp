/*
 * Turns a sound source into its object name by using the enum value as an index, so both orders
 * must match.
 */
#include "engine/vehicle/VehicleSound.h"

namespace holm {

const char* VehicleSoundName(VehicleSound sound) {
  static const char* const names[kVehicleSoundCount] = {"Engine",       "Engine Turbo",   "Transmission",   "Tire Skid",
                                                        "Tire Offroad", "Hard Body Drag", "Soft Body Drag", "Wind"};
  return names[static_cast<int>(sound)];
}

}  // namespace holm
