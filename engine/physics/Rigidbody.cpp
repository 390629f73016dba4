/*
 * Keeps a body's settings and velocities, and passes changes on to its Bullet body once one
 * exists. Setters first refuse non-finite input, then either flag a rebuild or have BodyBuilder
 * apply the settings to the body in place. Getters read the Bullet body when there is one and the
 * stored fields or the transform otherwise. Steady forces and torques add up in the shared
 * BodyState, while impulses and velocity changes act at once. `_isKinematic` is the wanted mode
 * and `builtKinematic` that of the existing body; the two can differ until the rebuild.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/physics/BodyBuilder.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"

namespace holm {

using bullet::FromBt;
using bullet::ToBt;

Rigidbody::Rigidbody() : _state(std::make_unique<BodyState>()) {}

Rigidbody::~Rigidbody() { Unregister(); }

void Rigidbody::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->Register(*this);
}

void Rigidbody::OnDisable() { Unregister(); }

void Rigidbody::OnDestroy() { Unregister(); }

// Disable, destroy and the destructor all end here, so the system pointer in the state decides
// whether there is anything to undo.
void Rigidbody::Unregister() {
  if (_state->system) _state->system->Unregister(*this);
}

void Rigidbody::MarkRebuild() { _state->rebuild = true; }

// For settings that an existing body can take without a rebuild. The wake-up lets a sleeping body
// react to them, for example when gravity is switched on.
void Rigidbody::ApplyMaterial() {
  BodyBuilder::ApplySettings(*this);
  WakeUp();
}

// The instance id in the key keeps the reports of different bodies apart.
bool Rigidbody::AcceptFinite(float value, const char* what) const {
  if (std::isfinite(value)) return true;
  Log::Once("rigidbody-nan-" + std::to_string(instanceId()),
            std::string("Non-finite Rigidbody ") + what + " refused" + (_gameObject ? " on " + _gameObject->name : ""));
  return false;
}

// Folds the vector into one number, 0 when all parts are finite and NAN otherwise, so that the
// float overload does the test and the logging.
bool Rigidbody::AcceptFinite(const Vec3& value, const char* what) const {
  return AcceptFinite(Math::IsFinite(value) ? 0.f : NAN, what);
}

void Rigidbody::SetMass(float mass) {
  if (!AcceptFinite(mass, "mass")) return;
  // Zero must not get through because AddForce and AddForceAtPosition divide by the mass. A
  // refused value leaves the old mass in place.
  if (mass <= 0) {
    Log::Once("rigidbody-mass-" + std::to_string(instanceId()), "Rigidbody mass must be above 0");
    return;
  }
  _mass = mass;
  MarkRebuild();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (_isKinematic == kinematic) return;
  _isKinematic = kinematic;
  // Clears the stored velocities, so a later switch back to dynamic finds no old motion in these
  // fields.
  if (kinematic) _velocity = _angularVelocity = Vec3(0);
  MarkRebuild();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  _useGravity = useGravity;
  ApplyMaterial();
}

void Rigidbody::SetDrag(float drag) {
  if (!AcceptFinite(drag, "drag")) return;
  // Negative drag would speed the body up, so -2 is stored as 0.
  _drag = std::max(0.f, drag);
  ApplyMaterial();
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!AcceptFinite(drag, "angular drag")) return;
  _angularDrag = std::max(0.f, drag);
  ApplyMaterial();
}

void Rigidbody::SetConstraints(int constraints) {
  // Drops bits outside the known freeze flags.
  _constraints = constraints & kFreezeAll;
  ApplyMaterial();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) { _detection = mode; }

Vec3 Rigidbody::velocity() const { return _state->body ? FromBt(_state->body->getLinearVelocity()) : _velocity; }

void Rigidbody::SetVelocity(const Vec3& velocity) {
  if (!AcceptFinite(velocity, "velocity") || _isKinematic) return;
  _velocity = velocity;
  // After SetKinematic(false) the body may still be the kinematic one, so the velocity then goes
  // only into the field.
  if (_state->body && !_state->builtKinematic) {
    _state->body->setLinearVelocity(ToBt(velocity));
    // Setting zero must not wake a sleeping body, hence the test.
    if (velocity != Vec3(0)) _state->body->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const {
  return _state->body ? FromBt(_state->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
  if (!AcceptFinite(velocity, "angular velocity") || _isKinematic) return;
  _angularVelocity = velocity;
  if (_state->body && !_state->builtKinematic) {
    _state->body->setAngularVelocity(ToBt(velocity));
    if (velocity != Vec3(0)) _state->body->activate(true);
  }
}

// With a body this is the centre it was really built with, so a value just set shows up here only
// after the rebuild.
Vec3 Rigidbody::centerOfMass() const {
  if (_state->body) return FromBt(_state->principal.getOrigin());
  return _hasCenterOfMass ? _centerOfMass : Vec3(0);
}

void Rigidbody::SetCenterOfMass(const Vec3& local) {
  if (!AcceptFinite(local, "centre of mass")) return;
  _hasCenterOfMass = true;
  _centerOfMass = local;
  MarkRebuild();
}

void Rigidbody::ResetCenterOfMass() {
  _hasCenterOfMass = false;
  MarkRebuild();
}

Vec3 Rigidbody::worldCenterOfMass() const {
  if (_state->body) return FromBt(_state->body->getCenterOfMassPosition());
  return transform().TransformPoint(centerOfMass());
}

// Bullet places a body by its centre of mass, so the principal frame is undone to get back to the
// object's origin. With an unrotated centre offset of (0, 1, 0) and the Bullet body at (5, 1, 0),
// the object is at (5, 0, 0).
Vec3 Rigidbody::position() const {
  if (!_state->body) return transform().position();
  return FromBt((_state->body->getWorldTransform() * _state->principalInverse).getOrigin());
}

Quat Rigidbody::rotation() const {
  if (!_state->body) return transform().rotation();
  return FromBt((_state->body->getWorldTransform() * _state->principalInverse).getRotation());
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
  if (!_state->body) return _velocity;
  const btRigidBody& body = *_state->body;
  // Despite its name, the Bullet call takes an offset from the centre of mass in world axes. It
  // returns linear velocity plus spin cross offset: a spin of (0, 0, 2) at offset (3, 0, 0) adds
  // (0, 6, 0).
  return FromBt(body.getVelocityInLocalPoint(ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

glm::mat3 Rigidbody::inverseInertiaWorld() const {
  // A zero matrix means that no angular impulse can change the spin.
  if (!_state->body || _state->builtKinematic) return glm::mat3(0);
  const btMatrix3x3& m = _state->body->getInvInertiaTensorWorld();
  glm::mat3 out;
  // Bullet indexes by row first and glm by column first, so the indices are swapped.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) out[col][row] = m[row][col];
  return out;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!AcceptFinite(force, "force") || _isKinematic) return;
  // A body still built as kinematic counts as absent here, which sends impulses to the stored
  // velocity instead.
  btRigidBody* body = _state->builtKinematic ? nullptr : _state->body.get();
  switch (mode) {
    case ForceMode::Force:
      _state->force += ToBt(force);
      break;
    case ForceMode::Acceleration:
      // Scaled by mass so that the mass cancels out later: an acceleration of 10 on a mass of 4 is
      // collected as a force of 40.
      _state->force += ToBt(force * _mass);
      break;
    case ForceMode::Impulse:
      if (body)
        body->applyCentralImpulse(ToBt(force));
      else
        _velocity += force / _mass;
      break;
    // setLinearVelocity does not apply the linear factor as applyCentralImpulse does, so it is
    // multiplied in here. An axis with factor 0 gains no speed.
    case ForceMode::VelocityChange:
      if (body)
        body->setLinearVelocity(body->getLinearVelocity() + ToBt(force) * body->getLinearFactor());
      else
        _velocity += force;
      break;
  }
  // Only a sleeping body is activated. Doing it for an awake one would restart its deactivation
  // timer on each call.
  if (body && body->getActivationState() == ISLAND_SLEEPING) body->activate(true);
}

void Rigidbody::AddRelativeForce(const Vec3& localForce, ForceMode mode) { AddForce(rotation() * localForce, mode); }

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (!AcceptFinite(torque, "torque") || _isKinematic) return;
  btRigidBody* body = _state->builtKinematic ? nullptr : _state->body.get();
  if (!body) {
    // Before the first step there is no inertia yet to turn an impulse or acceleration into a spin.
    if (mode == ForceMode::Force)
      _state->torque += ToBt(torque);
    else if (mode == ForceMode::VelocityChange)
      _angularVelocity += torque;
    else
      Log::Once("rigidbody-early-torque-" + std::to_string(instanceId()),
                "Torque impulse on a Rigidbody before its first physics step ignored");
    return;
  }
  switch (mode) {
    case ForceMode::Force:
      _state->torque += ToBt(torque);
      break;
    // Inverting the inverse inertia gives the inertia tensor, which turns angular acceleration
    // into torque. With an inertia of 2 about the axis, an acceleration of 3 becomes a torque of
    // 6.
    case ForceMode::Acceleration:
      _state->torque += body->getInvInertiaTensorWorld().inverse() * ToBt(torque);
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(ToBt(torque));
      break;
    case ForceMode::VelocityChange:
      body->setAngularVelocity(body->getAngularVelocity() + ToBt(torque) * body->getAngularFactor());
      break;
  }
  if (body->getActivationState() == ISLAND_SLEEPING) body->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPosition, ForceMode mode) {
  if (!AcceptFinite(force, "force") || !AcceptFinite(worldPosition, "force position") || _isKinematic) return;
  btRigidBody* body = _state->builtKinematic ? nullptr : _state->body.get();
  // The lever arm starts at the centre of mass, not at the object's origin, because a force
  // through the centre of mass causes no spin.
  const btVector3 arm = ToBt(worldPosition - worldCenterOfMass());
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
      const btVector3 f = ToBt(mode == ForceMode::Force ? force : force * _mass);
      _state->force += f;
      // An arm of (2, 0, 0) with a force of (0, 3, 0) gives a torque of (0, 0, 6).
      _state->torque += arm.cross(f);
      break;
    }
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      // A velocity change becomes an impulse through the mass, so one applyImpulse call covers
      // both the push and the spin from the arm. Without a body only the push is kept.
      const Vec3 impulse = mode == ForceMode::Impulse ? force : force * _mass;
      if (body)
        body->applyImpulse(ToBt(impulse), arm);
      else
        _velocity += impulse / _mass;
      break;
    }
  }
  if (body && body->getActivationState() == ISLAND_SLEEPING) body->activate(true);
}

// A body that is kinematic or not yet built never counts as sleeping.
bool Rigidbody::IsSleeping() const {
  return _state->body && !_state->builtKinematic && _state->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (_state->body && !_state->builtKinematic) _state->body->activate(true);
}

void Rigidbody::Sleep() {
  if (!_state->body || _state->builtKinematic) return;
  // Velocities are cleared before the state changes, so that a later wake-up does not resume the
  // old motion.
  _state->body->setLinearVelocity(btVector3(0, 0, 0));
  _state->body->setAngularVelocity(btVector3(0, 0, 0));
  _state->body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace holm
