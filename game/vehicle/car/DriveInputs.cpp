/*
 * Turns gear, pedal and speed into one step's throttle, brake, handbrake and brake lights.
 */
#include "game/vehicle/car/DriveInputs.h"

namespace holm {

// In reverse with the accelerator down, a car rolling forward at 5 gets brake 1; once its speed is
// 0.1 or less it gets throttle -1.
DriveInputs DriveInputs::From(int gear, int pedal, float forwardSpeed, bool isHeld) {
  const float pedalValue = pedal == kAccelerator ? 1.f : kIdle;
  float forward = 0, backward = 0;
  if (!isHeld && gear == kDrive) forward = pedalValue;
  if (!isHeld && gear == kReverse) backward = pedalValue;

  DriveInputs out;
  out.brakeLights = pedal == kBrakePedal || isHeld;
  out.handbrake = out.brakeLights ? 1.f : 0.f;
  if (forwardSpeed > kStanding) {
    // Rolling forward: reverse asks to stop first.
    out.throttle = forward;
    out.brake = backward;
  } else if (backward > kIdle) {
    out.throttle = -backward;
  } else if (forward > kIdle) {
    // Rolling backward while asked forward: stop first.
    if (forwardSpeed < -kStanding)
      out.brake = forward;
    else
      out.throttle = forward;
  }
  return out;
}

}  // namespace holm
