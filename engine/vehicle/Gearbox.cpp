#include "engine/vehicle/Gearbox.h"

#include <algorithm>
#include <cmath>

namespace holm {

namespace {
// How fast the engine speed follows its target, rpm per second.
constexpr float kRevUpRate = 9000;
constexpr float kRevDownRate = 6000;
// Engine speed the clutch lets the engine reach at full throttle while pulling away.
constexpr float kLaunchRpm = 2800;
// Below this wheel speed the car counts as standing and a backward throttle selects reverse.
constexpr float kStandingWheelRpm = 20;
}  // namespace

float Gearbox::Ratio(const Settings& settings) const {
  if (_gear < 0) return settings.reverseRatio * settings.finalDrive;
  const int index = std::clamp(_gear - 1, 0, std::max(0, static_cast<int>(settings.ratios.size()) - 1));
  return (settings.ratios.empty() ? 1.f : settings.ratios[index]) * settings.finalDrive;
}

void Gearbox::ChooseGear(const Settings& settings, float wheelRpm, float throttle) {
  const bool rollingBack = wheelRpm < -kStandingWheelRpm;
  const bool standing = std::abs(wheelRpm) <= kStandingWheelRpm;
  if (rollingBack || (standing && throttle < 0)) {
    _gear = -1;
    return;
  }
  if (_gear < 0) _gear = 1;
  const int top = std::max(1, static_cast<int>(settings.ratios.size()));
  const float engine = std::abs(wheelRpm) * Ratio(settings);
  if (engine > settings.upshiftRpm && _gear < top) {
    ++_gear;
    _shiftLeft = settings.shiftTime;
  } else if (engine < settings.downshiftRpm && _gear > 1) {
    --_gear;
    _shiftLeft = settings.shiftTime;
  }
}

void Gearbox::Update(const Settings& settings, float wheelRpm, float throttle, float dt) {
  if (dt <= 0) return;
  if (_shiftLeft <= 0) ChooseGear(settings, wheelRpm, throttle);
  _shiftLeft = std::max(0.f, _shiftLeft - dt);
  const float pedal = std::abs(throttle);
  _load = shifting() ? 0 : pedal;
  float target = std::abs(wheelRpm) * Ratio(settings);
  if (!shifting()) target = std::max(target, settings.idleRpm + pedal * (kLaunchRpm - settings.idleRpm));
  target = std::clamp(target, settings.idleRpm, settings.maxRpm);
  const float rate = target > _rpm ? kRevUpRate : kRevDownRate;
  _rpm = _rpm <= 0 ? target : _rpm + std::clamp(target - _rpm, -rate * dt, rate * dt);
}

}  // namespace holm
