/*
 * Turns stored driver inputs into forces on a rigid body through its raycast wheels. Each physics
 * step probes the enabled wheels, shifts load across axles, splits the drive force among the
 * driven wheels on the ground and builds one tyre patch per grounded wheel. The patches are solved
 * together against a predicted body motion, and only then are forces applied. Probing has to come
 * first, because the later stages read load, travel and grounding from the wheels. The visual
 * models are posed separately, in LateUpdate.
 */
#include "engine/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/TireModel.h"

namespace holm {

namespace {
// Below this throttle the car coasts and rolling resistance holds it.
constexpr float kCoastThrottle = 0.01f;
// Past what the throttle asks for, engine braking builds up over this share of the top speed and
// then holds, as a geared engine does: a car lifting off slows at about the same rate at any speed.
constexpr float kOverrunRamp = 0.1f;

// Takes the shortfall as a share of top speed: -0.05 gives -0.5, and -0.1 or lower gives the full
// -1.
float Overrun(float demand) { return std::clamp(demand / kOverrunRamp, -1.f, 0.f); }
}  // namespace

bool VehicleController::Accept(float value, float low, float high, float& field, const char* what) {
  // Tested before the clamp, because std::clamp lets NaN through. A refused value leaves the field
  // at its last good input.
  if (!std::isfinite(value)) {
    RefuseNonFinite(what);
    return false;
  }
  field = std::clamp(value, low, high);
  return true;
}

void VehicleController::RefuseNonFinite(const std::string& what) {
  // The key holds the instance id but not the value's name, so bad steering and bad brake on one
  // car share one key.
  Log::Once("vehicle-nan-" + std::to_string(instanceId()),
            "Non-finite vehicle " + what + " refused" + (_gameObject ? " on " + _gameObject->name : ""));
}

void VehicleController::SetSteering(float steering) { Accept(steering, -1, 1, _steering, "steering"); }
void VehicleController::SetThrottle(float throttle) { Accept(throttle, -1, 1, _throttle, "throttle"); }
void VehicleController::SetBrake(float brake) { Accept(brake, 0, 1, _brake, "brake"); }
void VehicleController::SetHandbrake(float handbrake) { Accept(handbrake, 0, 1, _handbrake, "handbrake"); }

bool VehicleController::SetSettings(VehicleSettings settings) {
  // Validate clamps the by-value copy, so the live settings are replaced whole or not at all.
  const std::string problem = settings.Validate();
  if (!problem.empty()) {
    RefuseNonFinite(problem);
    return false;
  }
  _settings = settings;
  return true;
}

void VehicleController::SetWheel(int index, WheelCollider* collider, Transform* model) {
  if (index < 0 || index > 64) return;
  // Growing can leave empty entries below the index, which is why the loops over wheels test the
  // handles for null.
  if (static_cast<int>(wheels.size()) <= index) wheels.resize(index + 1);
  wheels[index] = {Handle<WheelCollider>(collider), Handle<Transform>(model)};
}

Rigidbody* VehicleController::body() const {
  // Looked up on first use and again whenever the handle is empty, so a failed lookup is retried
  // on the next call.
  if (!_body) _body = GetComponent<Rigidbody>();
  return _body.Get();
}

float VehicleController::forwardSpeed() const {
  const Rigidbody* rb = body();
  return rb ? glm::dot(rb->velocity(), rb->rotation() * Math::Forward) : 0;
}

float VehicleController::drivenWheelRpm() const {
  float grounded = 0, all = 0;
  int groundedCount = 0, allCount = 0;
  for (int i = 0; i < static_cast<int>(wheels.size()); ++i) {
    const WheelCollider* w = wheels[i].collider.Get();
    if (!w || !IsDriven(i)) continue;
    all += w->rpm();
    ++allCount;
    if (w->isGrounded()) {
      grounded += w->rpm();
      ++groundedCount;
    }
  }
  // A driven wheel spinning in the air is left out while another has grip: 600 rpm grounded and
  // 2000 airborne answers 600, not 1300.
  if (groundedCount > 0) return grounded / groundedCount;
  return allCount > 0 ? all / allCount : 0;
}

float VehicleController::currentSteerLimit() const {
  // The absolute speed narrows the lock in reverse too. With the default settings, 15 m/s gives t
  // = 0.5 and a lock of 21.5 degrees.
  const float t = std::clamp(std::abs(forwardSpeed()) / _settings.steerNarrowSpeed, 0.f, 1.f);
  return Math::Lerp(_settings.maxSteerAngle, _settings.highSpeedSteerAngle, t);
}

void VehicleController::Awake() {
  // Fast cars are swept against kerbs and walls so they cannot pass through them.
  if (Rigidbody* rb = body()) rb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
}

bool VehicleController::IsDriven(int index) const {
  switch (_settings.driveType) {
    case DriveType::FrontWheels:
      return index < 2;
    case DriveType::RearWheels:
      return index >= 2;
    case DriveType::AllWheels:
      return true;
  }
  return false;
}

// Signed force along the car for all driven wheels together. It dereferences body() unchecked, so
// the caller must have made sure there is one.
float VehicleController::DriveForce(float speed) const {
  const float pull = body()->mass() * _settings.acceleration;
  // The throttle asks for a share of the top speed; short of it the engine pulls, past it it holds back.
  if (_throttle > 0) {
    // Half throttle with a top speed of 20 balances at 10 m/s. At 11 m/s demand is -0.05, so half
    // the engine braking pushes back.
    const float demand = _throttle - speed / _settings.maxForwardSpeed;
    return demand > 0 ? pull * std::min(demand, 1.f) : pull * Overrun(demand) * _settings.engineBraking;
  }
  if (_throttle < 0) {
    // Mirrors the forward case with speed negative in reverse. Rolling forward raises demand above
    // 1, and the cap keeps the pull at its full value.
    const float demand = -_throttle + speed / _settings.maxReverseSpeed;
    return demand > 0 ? -pull * std::min(demand, 1.f) : -pull * Overrun(demand) * _settings.engineBraking;
  }
  const float top = speed >= 0 ? _settings.maxForwardSpeed : _settings.maxReverseSpeed;
  // With no throttle the holding force scales with speed and reaches zero at standstill, so it
  // cannot push a stopped car.
  return -pull * _settings.engineBraking * std::clamp(speed / top, -1.f, 1.f);
}

float VehicleController::SteerAngleOf(int index, float steer) const {
  if (index >= 2) return 0;
  // Near zero steer the tangent below would send the turning radius toward infinity, and fewer
  // than four wheels give no full rear axle to measure from.
  if (std::abs(steer) < 0.01f || wheels.size() < 4) return steer;
  // Ackermann: the inner wheel turns further, so both roll round the same centre.
  const Transform& frame = transform();
  auto local = [&](int i) {
    const WheelCollider* w = wheels[i].collider.Get();
    return w ? frame.InverseTransformPoint(w->transform().position()) : Vec3(0);
  };
  float rearZ = 0;
  int rear = 0;
  for (int i = 2; i < static_cast<int>(wheels.size()); ++i, ++rear) rearZ += local(i).z;
  const float wheelbase = (local(0).z + local(1).z) / 2 - rearZ / std::max(rear, 1);
  const float track = std::abs(local(1).x - local(0).x);
  const float angle = std::abs(steer) * kDeg2Rad;
  // Wheelbase 2.6, track 1.6 and 30 degrees give a radius of about 4.5; the inner wheel then turns
  // about 35.1 degrees and the outer about 26.1.
  const float radius = wheelbase / std::tan(angle);
  if (wheelbase <= 0 || radius <= track) return steer;
  // Positive steer is a right turn, which makes wheel 1, the right one, the inner wheel.
  const bool inner = (steer > 0) == (index == 1);
  const float wheelAngle = std::atan(wheelbase / (inner ? radius - track / 2 : radius + track / 2)) * kRad2Deg;
  return steer > 0 ? wheelAngle : -wheelAngle;
}

void VehicleController::WakeOnInput(Rigidbody& rb) {
  const float now[4] = {_steering, _throttle, _brake, _handbrake};
  // A held throttle keeps waking the body, while a brake or steering held unchanged lets it stay
  // asleep.
  const bool changed = !std::equal(now, now + 4, _lastInputs);
  std::copy(now, now + 4, _lastInputs);
  if (rb.IsSleeping() && (changed || _throttle != 0)) rb.WakeUp();
}

float VehicleController::MeanGroundedLoad() const {
  float total = 0;
  int grounded = 0;
  for (const VehicleWheel& entry : wheels) {
    const WheelCollider* w = entry.collider.Get();
    if (!w || !w->isActiveAndEnabled() || !w->isGrounded()) continue;
    total += w->load();
    ++grounded;
  }
  return grounded > 0 ? total / grounded : 0;
}

TireInput VehicleController::TireInputOf(const WheelCollider& wheel, const Rigidbody& rb, float drive,
                                         float meanLoad) const {
  TireInput in;
  const Vec2 patch = wheel.PatchVelocity(rb);
  in.load = wheel.load();
  in.forwardSpeed = patch.x;
  in.sidewaysSpeed = patch.y;
  in.driveForce = drive;
  // Brake and handbrake work every wheel, shared out by load so that the wheels weight transfer
  // loads brake harder. The handbrake is the driver's hard stop: anti-lock, so a stronger brake
  // always stops sooner, up to what the tyres hold.
  const float share = meanLoad > 0 ? wheel.load() / meanLoad : 1;
  in.brakeForce = _settings.maxBrakeForce * std::min(1.f, _brake + _handbrake) * share;
  in.antiLock = _handbrake > 0;
  in.rollingResistance = std::abs(_throttle) < kCoastThrottle ? _settings.rollingResistance : 0;
  in.friction = _settings.tireFriction;
  in.forceCurveShape = _settings.forceCurveShape;
  in.brakeForceToMaxSlip = _settings.brakeForceToMaxSlip;
  return in;
}

void VehicleController::ApplyAntiRoll() {
  // Steps by axle pairs; an unpaired last wheel is left out.
  for (size_t left = 0; left + 1 < wheels.size(); left += 2) {
    WheelCollider* l = wheels[left].collider.Get();
    WheelCollider* r = wheels[left + 1].collider.Get();
    if (!l || !r || !l->isGrounded() || !r->isGrounded()) continue;
    // At 15000 N/m, 0.12 m of travel on the left and 0.08 m on the right moves 600 N onto the left
    // wheel.
    const float shift = _settings.antiRoll * (l->travel() - r->travel());
    l->AddLoad(shift);
    r->AddLoad(-shift);
  }
}

void VehicleController::FixedUpdate() {
  Rigidbody* rb = body();
  if (!rb || rb->isKinematic()) return;
  WakeOnInput(*rb);
  if (rb->IsSleeping()) return;
  const float step = Time::deltaTime();
  const float steer = _steering * currentSteerLimit();
  const int count = static_cast<int>(wheels.size());

  int drivenOnGround = 0;
  for (int i = 0; i < count; ++i) {
    WheelCollider* w = wheels[i].collider.Get();
    if (w && w->isActiveAndEnabled() && w->Probe(*rb, SteerAngleOf(i, steer))) drivenOnGround += IsDriven(i);
  }

  // Runs before the mean load and grip are worked out, so both are based on the shifted loads.
  ApplyAntiRoll();
  // The suspension and the engine push first; the tyres then hold the patches as far as grip allows.
  const float drive = drivenOnGround > 0 ? DriveForce(forwardSpeed()) / drivenOnGround : 0;
  const float meanLoad = MeanGroundedLoad();
  const Vec3 centre = rb->worldCenterOfMass();
  Vec3 force(0), torque(0);
  _patches.clear();
  _patchWheel.clear();
  for (int i = 0; i < count; ++i) {
    WheelCollider* w = wheels[i].collider.Get();
    WheelHit hit;
    if (!w || !w->isActiveAndEnabled() || !w->GetGroundHit(hit)) continue;
    TirePatch patch;
    patch.arm = w->forcePoint() - centre;
    patch.forward = hit.forwardDir;
    patch.side = hit.sidewaysDir;
    patch.groundVelocity = w->groundVelocity();
    patch.grip = TireModel::Grip(TireInputOf(*w, *rb, IsDriven(i) ? drive : 0, meanLoad));
    const Vec3 push = w->suspensionForce();
    const Vec3 pull = patch.forward * patch.grip.drive;
    force += push + pull;
    // Suspension acts at the contact point but drive acts at the raised force point, hence the two
    // different arms.
    torque += glm::cross(hit.point - centre, push) + glm::cross(patch.arm, pull);
    _patches.push_back(patch);
    _patchWheel.push_back(i);
  }
  BodyPrediction prediction;
  prediction.inverseMass = 1 / rb->mass();
  prediction.inverseInertia = rb->inverseInertiaWorld();
  const Vec3 gravity = rb->useGravity() ? Physics::gravity() : Vec3(0);
  // Motion at the end of the step from gravity, suspension and drive alone. It is handed to the
  // solver and never written to the body.
  prediction.velocity = rb->velocity() + (gravity + force * prediction.inverseMass) * step;
  prediction.angularVelocity = rb->angularVelocity() + prediction.inverseInertia * torque * step;
  TireSolver::Solve(_patches, prediction, step);

  size_t next = 0;
  for (int i = 0; i < count; ++i) {
    WheelCollider* w = wheels[i].collider.Get();
    if (!w || !w->isActiveAndEnabled()) continue;
    // _patchWheel is in ascending wheel order, so one cursor pairs patches with wheels. Enabled
    // wheels without a patch still get Apply, with zero tyre force.
    if (next < _patchWheel.size() && _patchWheel[next] == i) {
      const TirePatch& p = _patches[next++];
      w->Apply(*rb, p.forwardForce, p.sideForce, p.grip, step);
    } else {
      w->Apply(*rb, 0, 0, TireGrip{}, step);
    }
  }
}

void VehicleController::LateUpdate() {
  for (const VehicleWheel& wheel : wheels) {
    WheelCollider* w = wheel.collider.Get();
    Transform* model = wheel.model.Get();
    if (w && model) w->PoseModel(*model);
  }
}

}  // namespace holm
