/*
 * Validates collider settings and ties the component's lifetime to the physics system. Setters
 * store the value and raise a dirty flag in the shared state instead of touching Bullet objects.
 * Enabling registers with the current system; disabling, destroying and destruction all go through
 * Unregister.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"

namespace holm {

Collider::Collider() : _state(std::make_unique<ColliderState>()) {}

Collider::~Collider() { Unregister(); }

void Collider::SetTrigger(bool trigger) { _isTrigger = trigger; }

void Collider::SetCenter(const Vec3& center) {
  if (!AcceptFinite(center, "center")) return;
  _center = center;
  // The centre affects only where the shape sits, so the shape itself is not marked dirty.
  _state->placementDirty = true;
}

void Collider::SetFriction(float friction) {
  if (!AcceptFinite(friction, "friction")) return;
  _friction = std::max(0.f, friction);
  MarkShapeDirty();
}

void Collider::SetBounciness(float bounciness) {
  if (!AcceptFinite(bounciness, "bounciness")) return;
  _bounciness = std::clamp(bounciness, 0.f, 1.f);
  MarkShapeDirty();
}

Rigidbody* Collider::attachedRigidbody() const { return _state->owner; }

void Collider::OnEnable() {
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->Register(*this);
}

void Collider::OnDisable() { Unregister(); }

void Collider::OnDestroy() { Unregister(); }

void Collider::Unregister() {
  // Does nothing without a system, so a collider that was never registered can pass through here.
  if (_state->system) _state->system->Unregister(*this);
}

void Collider::MarkShapeDirty() { _state->shapeDirty = true; }

bool Collider::AcceptFinite(float value, const char* what) const {
  if (std::isfinite(value)) return true;
  // The key has no property name, so a second bad value on the same collider is refused without
  // another message.
  Log::Once("collider-nan-" + std::to_string(instanceId()),
            std::string("Non-finite collider ") + what + " refused" + (_gameObject ? " on " + _gameObject->name : ""));
  return false;
}

bool Collider::AcceptFinite(const Vec3& value, const char* what) const {
  // Reduces the vector to 0 or NaN so that the scalar overload does the logging.
  return AcceptFinite(Math::IsFinite(value) ? 0.f : NAN, what);
}

}  // namespace holm
