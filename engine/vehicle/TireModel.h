#pragma once
// The tyre: how much force a contact patch can pass for a given load, slip and brake. Grip rises
// with slip to a peak and falls past it toward a sliding level set by the force-curve shape; a
// braked wheel locks once its brake force reaches the brake force to maximum slip and then slides,
// unless an anti-lock brake keeps it rolling at the tyre's grip.

namespace holm {

struct TireInput {
  float load = 0;                // newtons pressing the tyre on the road
  float forwardSpeed = 0;        // patch velocity along the wheel, m/s
  float sidewaysSpeed = 0;       // patch velocity across the wheel, m/s
  float driveForce = 0;          // signed, along the wheel
  float brakeForce = 0;          // >= 0
  float rollingResistance = 0;   // coefficient of the load
  float friction = 1;            // peak friction coefficient
  float forceCurveShape = 0.5f;  // 0..1: grip kept past the peak
  float brakeForceToMaxSlip = 1;
  // The brake never locks the wheel: it passes up to the tyre's grip and the wheel keeps rolling.
  bool antiLock = false;
};

// What the patch can do this step; the solver decides how much of it is used. Force ranges are
// along and across the wheel, in newtons: a sliding patch pushes only against its slip, a patch
// that sticks (slow, or held by a brake) may push either way.
struct TireGrip {
  float drive = 0;  // engine force the tyre passes (less than asked for when it spins)
  float forwardMin = 0, forwardMax = 0;
  float sideMin = 0, sideMax = 0;
  // The force the slip alone makes (the tyre's own answer); the solver starts from it and only
  // takes back what would push the patch past rest.
  float forwardSlipForce = 0, sideSlipForce = 0;
  float circle = 0;  // total force the patch can pass
  bool locked = false;
  // Slip speeds of the patch on the road (m/s): what the skid sound hears.
  float forwardSlip = 0;
  float sidewaysSlip = 0;
};

class TireModel {
 public:
  // Grip factor for a slip `x` measured in peak slips (1 = the peak): 0 at no slip, 1 at the peak,
  // falling toward the sliding level beyond it.
  static float Curve(float x, float forceCurveShape);
  // Fraction of the peak grip a fully sliding tyre keeps.
  static float SlidingGrip(float forceCurveShape);
  static TireGrip Grip(const TireInput& in);

  // Slip angle (radians) of the peak cornering force.
  static constexpr float kPeakSlipAngle = 0.12f;
  // Below the first patch speed (m/s) a tyre sticks to the road with its full grip; by the second
  // it has gone over to the slip curve.
  static constexpr float kStickSpeed = 1;
  static constexpr float kSlideSpeed = 3;
};

}  // namespace holm
