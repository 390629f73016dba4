#pragma once
// How the keys and the stick turn the wheel as a driver's hands do at speed: the faster the car
// goes, the slower and the less far they turn its front wheels, and let go, the wheel comes back
// the way a car's self-aligning brings it: to where the car runs along the road again, so that a
// tap on a key changes lanes instead of sending the car across the road. A finger on the wheel
// is not touched by any of this.
#include <optional>

namespace holm {

class KeySteering {
 public:
  // What the wheel needs to know of the car.
  struct Car {
    float forwardSpeed = 0;  // m/s, negative backing up
    float steerLimit = 0;    // front-wheel degrees at full lock at this speed
    // Degrees the car points left of the road (negative: right); empty off any road.
    std::optional<float> headingError;
  };

  // Full lock of a held key at rest, as before the car moves: a parking turn stays as quick.
  static constexpr float kRestRate = 450;
  static constexpr float kMaxAngle = 540;

  // Wheel degrees a held key turns per second, and the furthest keys or the stick turn it.
  static float Rate(const Car& car);
  static float Lock(const Car& car);
  // Where the let-go wheel comes back to; 0 when slow, backing up, or far off the road's line.
  static float SettleAngle(const Car& car);

 private:
  static float WheelOf(float frontDegrees, const Car& car);
};

}  // namespace holm
