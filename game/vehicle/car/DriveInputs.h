#pragma once
// What the driver's controls ask of the vehicle kit in one physics step.

namespace holm {

struct DriveInputs {
  // Gear lever positions and pedal states as the controls report them.
  enum Gear { kDrive = 0, kNeutral = 1, kReverse = 2, kPark = 3 };
  enum Pedal { kNoPedal = 0, kAccelerator = 1, kBrakePedal = 2 };

  float throttle = 0;  // negative drives backward
  float brake = 0;
  float handbrake = 0;
  bool brakeLights = false;

  // `forwardSpeed` in units per second, negative rolling backward; a held car gets no drive.
  static DriveInputs From(int gear, int pedal, float forwardSpeed, bool isHeld);

  // Without the accelerator the pedal value idles at this; only more than it starts a standing car.
  static constexpr float kIdle = 0.1f;
  // Speeds within this of zero count as standing.
  static constexpr float kStanding = 0.1f;
};

}  // namespace holm
