#pragma once
// The car's sound sources and what the sound component works out for each of them.
#include <array>

namespace holm {

enum class VehicleSound { Engine, EngineTurbo, Transmission, TireSkid, TireOffroad, HardBodyDrag, SoftBodyDrag, Wind };
constexpr int kVehicleSoundCount = 8;

// The name of the source object: "Engine", "Engine Turbo", "Transmission", "Tire Skid",
// "Tire Offroad", "Hard Body Drag", "Soft Body Drag", "Wind".
const char* VehicleSoundName(VehicleSound sound);

struct VehicleSoundLevel {
  float volume = 0;  // 0..1
  float pitch = 1;
};

struct VehicleSoundState {
  float rpm = 0;
  int gear = 1;     // -1 reverse
  float load = 0;   // 0..1
  float speed = 0;  // m/s along the car, signed
  std::array<VehicleSoundLevel, kVehicleSoundCount> levels;

  const VehicleSoundLevel& operator[](VehicleSound s) const { return levels[static_cast<int>(s)]; }
  VehicleSoundLevel& operator[](VehicleSound s) { return levels[static_cast<int>(s)]; }
};

}  // namespace holm
