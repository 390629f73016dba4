/*
 * Simulates a sprung wheel with a single ray cast down the suspension. In a physics step Probe has
 * to run first: it leaves the ground contact, spring extension and load in the wheel's fields.
 * AddLoad may then shift that load, PatchVelocity reads the contact's speed, and Apply pushes the
 * body with the resulting forces and updates the spin. PoseModel turns the same extension, steer
 * and spin into the visual pose.
 */
#include "engine/vehicle/WheelCollider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {
// Past full compression the tyre itself is squeezed: this many times stiffer than the spring.
constexpr float kBumpStopRate = 10;
// The suspension never pushes harder than this many times its full-compression spring force, so a
// wheel cast from inside the ground cannot throw the car.
constexpr float kMaxForceRatio = 3;

bool Accept(float value, float& field, const WheelCollider& wheel, const char* what) {
  if (!std::isfinite(value) || value < 0) {
    // The key leaves out the setting's name, so all bad settings of one wheel share it.
    Log::Once("wheel-bad-" + std::to_string(wheel.instanceId()),
              std::string("WheelCollider ") + what + " must be a finite value of 0 or more");
    return false;
  }
  field = value;
  return true;
}
}  // namespace

void WheelCollider::SetRadius(float radius) { Accept(radius, _radius, *this, "radius"); }
void WheelCollider::SetSuspensionDistance(float distance) {
  Accept(distance, _suspensionDistance, *this, "suspension distance");
}
void WheelCollider::SetSpring(float spring) { Accept(spring, _spring, *this, "spring"); }
void WheelCollider::SetDamper(float damper) { Accept(damper, _damper, *this, "damper"); }
void WheelCollider::SetForceAppPointDistance(float distance) {
  Accept(distance, _forceAppPointDistance, *this, "force point distance");
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!_grounded) return false;
  hit = _hit;
  // _hit never holds the collider itself; the pointer is fetched from the handle at each call.
  hit.collider = _ground.Get();
  return true;
}

float WheelCollider::rpm() const { return _angularVelocity * 60 / (2 * kPi); }

// A wheel without travel counts as fully compressed, which also avoids dividing by zero.
float WheelCollider::compression() const { return _suspensionDistance > 0 ? 1 - _extension / _suspensionDistance : 1; }

Vec3 WheelCollider::wheelCenter() const { return transform().position() - transform().up() * _extension; }

bool WheelCollider::Probe(Rigidbody& body, float steerDegrees) {
  _steerAngle = steerDegrees;
  const Transform& t = transform();
  const Vec3 up = t.up();
  RaycastHit ray;
  _grounded = Physics::Raycast(t.position(), -up, _suspensionDistance + _radius, ray,
                               Physics::GetLayerCollisionMask(gameObject().layer()), false, &body);
  if (!_grounded) {
    _extension = _suspensionDistance;
    // load() reads the force without checking for ground, so a miss must zero it.
    _hit = WheelHit{};
    _groundVelocity = Vec3(0);
    _ground.Reset();
    _groundBody.Reset();
    return false;
  }
  _extension = std::clamp(ray.distance - _radius, 0.f, _suspensionDistance);
  // With the default radius 0.32, a ray of 0.30 gives 0.02 * 10 = 0.2 m of extra spring
  // compression.
  const float squeeze = std::max(0.f, _radius - ray.distance) * kBumpStopRate;
  _groundVelocity = ray.rigidbody ? ray.rigidbody->GetPointVelocity(ray.point) : Vec3(0);
  // Positive while the body sinks toward the ground, so the damper adds force then and takes it
  // away on rebound.
  const float compressionSpeed = -glm::dot(body.GetPointVelocity(ray.point) - _groundVelocity, up);
  const float cap = kMaxForceRatio * _spring * _suspensionDistance;
  const float springForce = std::min(_spring * (_suspensionDistance - _extension + squeeze), cap);
  const float force = springForce + std::clamp(_damper * compressionSpeed, -cap, cap);

  const Vec3 normal = glm::dot(ray.normal, up) < 0 ? -ray.normal : ray.normal;
  const Vec3 heading = Math::AngleAxis(steerDegrees, up) * t.forward();
  Vec3 forward = heading - normal * glm::dot(heading, normal);
  forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : t.forward();
  _hit.point = ray.point;
  _hit.normal = normal;
  _hit.forwardDir = forward;
  _hit.sidewaysDir = glm::cross(normal, forward);
  // The floor of 0 keeps a fast rebound from pulling the car down; the tyre can only push.
  _hit.force = std::clamp(force, 0.f, cap);
  _ground = ray.collider;
  _groundBody = ray.rigidbody;
  return true;
}

Vec2 WheelCollider::PatchVelocity(const Rigidbody& body) const {
  if (!_grounded) return Vec2(0);
  const Vec3 v = body.GetPointVelocity(_hit.point) - _groundVelocity;
  return Vec2(glm::dot(v, _hit.forwardDir), glm::dot(v, _hit.sidewaysDir));
}

void WheelCollider::AddLoad(float force) {
  // A negative share stops at zero: 500 N with -800 N added leaves 0.
  if (_grounded) _hit.force = std::max(0.f, _hit.force + force);
}

Vec3 WheelCollider::suspensionForce() const { return transform().up() * _hit.force; }

void WheelCollider::Apply(Rigidbody& body, float forwardForce, float sideForce, const TireGrip& grip, float step) {
  if (!_grounded) {
    _angularVelocity *= 0.98f;  // a wheel in the air slowly runs down
    _locked = false;
  } else {
    const Vec3 tyreForce = _hit.forwardDir * forwardForce + _hit.sidewaysDir * sideForce;
    body.AddForceAtPosition(suspensionForce(), _hit.point);
    body.AddForceAtPosition(tyreForce, forcePoint());
    // The ground body gets the opposite push, unless it is kinematic.
    if (Rigidbody* ground = _groundBody.Get(); ground && !ground->isKinematic())
      ground->AddForceAtPosition(-(tyreForce + suspensionForce()), _hit.point);
    _hit.forwardSlip = grip.forwardSlip;
    _hit.sidewaysSlip = grip.sidewaysSlip;
    _locked = grip.locked;
    const float rolling = PatchVelocity(body).x;
    // Driving spins the wheel faster than the road, braking slower: at 10 m/s with 0.5 slip, 10.5
    // or 9.5 m/s at the tread.
    const float spin = forwardForce >= 0 ? grip.forwardSlip : -grip.forwardSlip;
    _angularVelocity = _locked ? 0 : (rolling + spin) / std::max(_radius, 0.01f);
  }
  _spinDegrees = std::fmod(_spinDegrees + _angularVelocity * step * kRad2Deg, 360.f);
}

void WheelCollider::PoseModel(Transform& model) {
  const Quat frame = transform().rotation();
  if (_model.Get() != &model) {
    _model = &model;
    // Keeps the model's own rotation relative to the wheel, learnt again when another model is
    // passed.
    _modelRest = glm::inverse(frame) * model.rotation();
  }
  // Applied right to left: rest pose, spin about the axle, then steer. Swapping the last two would
  // make the steering axis turn with the spin.
  model.SetPositionAndRotation(wheelCenter(), frame * Math::AngleAxis(_steerAngle, Math::Up) *
                                                  Math::AngleAxis(_spinDegrees, Math::Right) * _modelRest);
}

}  // namespace holm
