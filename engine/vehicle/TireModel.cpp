#include "engine/vehicle/TireModel.h"

#include <algorithm>
#include <cmath>

namespace holm {

namespace {
// Below this speed the slip angle is measured against it, so it stays defined at rest.
constexpr float kSlipReferenceSpeed = 1;
// Spin speed of a wheel asked for twice the force its grip passes, m/s.
constexpr float kSpinSlipSpeed = 3;
}  // namespace

float TireModel::SlidingGrip(float forceCurveShape) { return 0.5f + 0.5f * std::clamp(forceCurveShape, 0.f, 1.f); }

float TireModel::Curve(float x, float forceCurveShape) {
  x = std::abs(x);
  if (x <= 1) return x * (2 - x);
  const float slide = SlidingGrip(forceCurveShape);
  return slide + (1 - slide) * std::exp(-(x - 1) * 1.5f);
}

namespace {
// A force range of up to `limit` against `slipSpeed`, and up to `stick` either way.
void Range(float slipSpeed, float limit, float stick, float& low, float& high) {
  low = -stick;
  high = stick;
  if (slipSpeed > 0) low = -std::max(limit, stick);
  if (slipSpeed < 0) high = std::max(limit, stick);
}
}  // namespace

TireGrip TireModel::Grip(const TireInput& in) {
  TireGrip out;
  if (in.load <= 0) return out;
  const float grip = in.friction * in.load;
  const float patchSpeed = std::hypot(in.forwardSpeed, in.sidewaysSpeed);
  const float stick = std::clamp((kSlideSpeed - patchSpeed) / (kSlideSpeed - kStickSpeed), 0.f, 1.f);
  out.locked = !in.antiLock && in.brakeForce > 0 && in.brakeForce >= in.brakeForceToMaxSlip;
  if (out.locked) {
    // A locked wheel slides: whatever the brake, the patch passes the sliding grip every way.
    out.circle = grip * SlidingGrip(in.forceCurveShape);
    const float held = patchSpeed < kStickSpeed ? out.circle : 0;
    Range(in.forwardSpeed, out.circle, held, out.forwardMin, out.forwardMax);
    Range(in.sidewaysSpeed, out.circle, held, out.sideMin, out.sideMax);
    if (patchSpeed > 0) {
      // Sliding friction works straight against the slide.
      out.forwardSlipForce = -out.circle * in.forwardSpeed / patchSpeed;
      out.sideSlipForce = -out.circle * in.sidewaysSpeed / patchSpeed;
    }
    out.forwardSlip = std::abs(in.forwardSpeed);
    out.sidewaysSlip = std::abs(in.sidewaysSpeed);
    return out;
  }
  out.circle = grip;
  out.drive = std::clamp(in.driveForce, -grip, grip);
  if (std::abs(in.driveForce) > grip) out.forwardSlip = kSpinSlipSpeed * (std::abs(in.driveForce) - grip) / grip;
  // A braked or rolling wheel holds either way, up to its brake or its rolling resistance.
  const float hold = in.brakeForce > 0 ? std::min(in.brakeForce, grip) : in.rollingResistance * in.load;
  out.forwardMin = -hold;
  out.forwardMax = hold;
  const float slipAngle =
      std::atan2(std::abs(in.sidewaysSpeed), std::max(std::abs(in.forwardSpeed), kSlipReferenceSpeed));
  const float cornering = grip * Curve(slipAngle / kPeakSlipAngle, in.forceCurveShape);
  Range(in.sidewaysSpeed, cornering, grip * stick, out.sideMin, out.sideMax);
  out.sideSlipForce = in.sidewaysSpeed > 0 ? -cornering : in.sidewaysSpeed < 0 ? cornering : 0;
  if (slipAngle > kPeakSlipAngle) out.sidewaysSlip = std::abs(in.sidewaysSpeed);
  return out;
}

}  // namespace holm
