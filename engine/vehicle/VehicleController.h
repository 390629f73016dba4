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
#include "engine/vehicle/VehicleWheel.h"

namespace holm {

class Rigidbody;

enum class DriveType { FrontWheels, RearWheels, AllWheels };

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

  // Top speed forward under full throttle, m/s: the drive force fades to nothing at it.
  float maxForwardSpeed() const { return _maxForwardSpeed; }
  void SetMaxForwardSpeed(float speed);
  float maxReverseSpeed() const { return _maxReverseSpeed; }
  void SetMaxReverseSpeed(float speed);
  // Full-throttle pull from standstill, m/s^2 (the drive force is this times the body's mass).
  float acceleration() const { return _acceleration; }
  void SetAcceleration(float acceleration);
  // Part of the drive force that holds the car back when the throttle asks for less speed.
  float engineBraking() const { return _engineBraking; }
  void SetEngineBraking(float fraction);
  // Brake force of a wheel carrying the mean load at full brake, N (a wheel gets its share of the load).
  float maxBrakeForce() const { return _maxBrakeForce; }
  void SetMaxBrakeForce(float force);
  // Brake force at which a wheel locks and slides under the brake, N.
  float brakeForceToMaxSlip() const { return _brakeForceToMaxSlip; }
  void SetBrakeForceToMaxSlip(float force);
  // Peak friction coefficient of the tyres.
  float tireFriction() const { return _tireFriction; }
  void SetTireFriction(float friction);
  // 0 .. 1: how much grip the tyres keep past their peak slip.
  float forceCurveShape() const { return _forceCurveShape; }
  void SetForceCurveShape(float shape);
  // Steering lock at standstill, narrowing to highSpeedSteerAngle at steerNarrowSpeed (degrees, m/s).
  float maxSteerAngle() const { return _maxSteerAngle; }
  void SetMaxSteerAngle(float degrees);
  float highSpeedSteerAngle() const { return _highSpeedSteerAngle; }
  void SetHighSpeedSteerAngle(float degrees);
  float steerNarrowSpeed() const { return _steerNarrowSpeed; }
  void SetSteerNarrowSpeed(float speed);
  float rollingResistance() const { return _rollingResistance; }
  void SetRollingResistance(float coefficient);
  // Anti-roll bar of each axle: extra load (N) on the more compressed wheel per metre of
  // difference, taken from the other one.
  float antiRoll() const { return _antiRoll; }
  void SetAntiRoll(float stiffness);
  DriveType driveType() const { return _driveType; }
  void SetDriveType(DriveType type) { _driveType = type; }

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
  float DriveForce(float speed) const;
  float SteerAngleOf(int index, float steer) const;
  void WakeOnInput(Rigidbody& rb);
  void ApplyAntiRoll();
  // Mean load of the wheels on the ground, N.
  float MeanGroundedLoad() const;
  TireInput TireInputOf(const WheelCollider& wheel, const Rigidbody& rb, float drive, float meanLoad) const;

  float _steering = 0, _throttle = 0, _brake = 0, _handbrake = 0;
  float _lastInputs[4] = {0, 0, 0, 0};
  float _maxForwardSpeed = 20;
  float _maxReverseSpeed = 6;
  float _acceleration = 5;
  float _engineBraking = 0.1f;
  float _maxBrakeForce = 2000;
  float _brakeForceToMaxSlip = 4000;
  float _tireFriction = 1;
  float _forceCurveShape = 0.5f;
  float _maxSteerAngle = 35;
  float _highSpeedSteerAngle = 8;
  float _steerNarrowSpeed = 30;
  float _rollingResistance = 0.015f;
  float _antiRoll = 15000;
  DriveType _driveType = DriveType::FrontWheels;
  mutable Handle<Rigidbody> _body;
  std::vector<TirePatch> _patches;
  std::vector<int> _patchWheel;
};

}  // namespace holm
