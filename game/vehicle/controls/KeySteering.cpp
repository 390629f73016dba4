#include "game/vehicle/controls/KeySteering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace holm {

namespace {
constexpr float kKmhPerMps = 3.6f;
// Front-wheel degrees per second and at full lock: at rest, and from 60 km/h on.
constexpr float kRestFrontLock = 35;
constexpr float kFastFrontRate = 9;
constexpr float kFastFrontLock = 4;
constexpr float kNarrowFromKmh = 30;
constexpr float kNarrowToKmh = 60;
// The let-go wheel brings the heading back in about this time; only where lane changes happen.
constexpr float kSettleSeconds = 0.9f;
constexpr float kSettleFromKmh = 15;
constexpr float kSettleFullKmh = 25;
constexpr float kSettleMaxError = 30;
// A small car's wheelbase: turns a wanted rate of turn into a front-wheel angle.
constexpr float kWheelbase = 2.6f;

float Share(float kmh, float from, float to) { return std::clamp((kmh - from) / (to - from), 0.f, 1.f); }
}  // namespace

float KeySteering::WheelOf(float frontDegrees, const Car& car) {
  // Without a car to ask, the wheel's own degrees stand for the front wheels' at rest.
  if (!(car.steerLimit > 0)) return frontDegrees / kRestFrontLock * kMaxAngle;
  return frontDegrees / car.steerLimit * kMaxAngle;
}

float KeySteering::Rate(const Car& car) {
  const float restFrontRate = kRestRate / kMaxAngle * kRestFrontLock;
  const float share = Share(std::abs(car.forwardSpeed) * kKmhPerMps, kNarrowFromKmh, kNarrowToKmh);
  return WheelOf(Math::Lerp(restFrontRate, kFastFrontRate, share), car);
}

float KeySteering::Lock(const Car& car) {
  const float share = Share(std::abs(car.forwardSpeed) * kKmhPerMps, kNarrowFromKmh, kNarrowToKmh);
  return std::min(kMaxAngle, WheelOf(Math::Lerp(kRestFrontLock, kFastFrontLock, share), car));
}

float KeySteering::SettleAngle(const Car& car) {
  if (!car.headingError || std::abs(*car.headingError) > kSettleMaxError || !(car.steerLimit > 0)) return 0;
  const float kmh = car.forwardSpeed * kKmhPerMps;
  const float share = Share(kmh, kSettleFromKmh, kSettleFullKmh);
  if (share <= 0) return 0;
  // The front-wheel angle that turns the heading error away over the settle time.
  const float front = -*car.headingError * kWheelbase / (car.forwardSpeed * kSettleSeconds);
  const float lock = Lock(car);
  return std::clamp(share * WheelOf(std::abs(front), car) * (front < 0 ? -1.f : 1.f), -lock, lock);
}

}  // namespace holm
