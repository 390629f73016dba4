#pragma once
// A road car on raycast wheels. Inputs each physics step: steering (-1 left .. 1 right), throttle
// (-1 .. 1, negative drives backward), brake and handbrake (0 .. 1). The wheel list is ordered front
// axle first, left and right alternating; the first axle steers. Brake and handbrake both work every
// wheel (their sum, up to the maximum brake force), shared out by the wheels' loads; the brake locks a
// wheel from the brake force to maximum slip on, the handbrake is anti-lock. Needs a Rigidbody on its
// object.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/vehicle/TireSolver.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/vehicle/VehicleWheel.h"

namespace holm {

class Rigidbody;

class VehicleController : public Behaviour {
 public:
  // Inputs; values outside their range are clamped, non-finite ones refused.
  float steering() const { return _steering; }
  void SetSteering(float steering);
  float throttle() const { return _throttle; }
  void SetThrottle(float throttle);
  float brake() const { return _brake; }
  void SetBrake(float brake);
  float handbrake() const { return _handbrake; }
  void SetHandbrake(float handbrake);

  const VehicleSettings& settings() const { return _settings; }
  // Takes the settings clamped into their ranges; refuses (logging once) settings with a value that
  // is not a finite number and keeps the ones it has.
  bool SetSettings(VehicleSettings settings);

  std::vector<VehicleWheel> wheels;
  // Sets wheel `index`, growing the list as needed.
  void SetWheel(int index, WheelCollider* collider, Transform* model);

  // Speed along the car's facing, m/s, negative rolling backward.
  float forwardSpeed() const;
  // Mean rpm of the driven wheels on the ground (all driven wheels when none is).
  float drivenWheelRpm() const;
  bool IsDriven(int index) const;
  // The steering lock at the current speed, degrees.
  float currentSteerLimit() const;
  Rigidbody* body() const;

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  bool Accept(float value, float low, float high, float& field, const char* what);
  void RefuseNonFinite(const std::string& what);
  float DriveForce(float speed) const;
  float SteerAngleOf(int index, float steer) const;
  void WakeOnInput(Rigidbody& rb);
  void ApplyAntiRoll();
  // Mean load of the wheels on the ground, N.
  float MeanGroundedLoad() const;
  TireInput TireInputOf(const WheelCollider& wheel, const Rigidbody& rb, float drive, float meanLoad) const;

  float _steering = 0, _throttle = 0, _brake = 0, _handbrake = 0;
  float _lastInputs[4] = {0, 0, 0, 0};
  VehicleSettings _settings;
  mutable Handle<Rigidbody> _body;
  std::vector<TirePatch> _patches;
  std::vector<int> _patchWheel;
};

}  // namespace holm
