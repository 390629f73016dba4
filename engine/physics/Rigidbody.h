#pragma once
// A simulated body. Its colliders are the solid colliders on its object and below it (down to the
// next body). A dynamic body is moved by the physics world and writes its pose to the transform;
// a kinematic body follows its transform and pushes dynamic bodies out of its way.
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"

namespace holm {

struct BodyState;

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return _mass; }
  void SetMass(float mass);
  bool isKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  // Velocity lost per second as a fraction, like air drag.
  float drag() const { return _drag; }
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  int constraints() const { return _constraints; }
  void SetConstraints(int constraints);
  CollisionDetectionMode collisionDetectionMode() const { return _detection; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);

  Vec3 velocity() const;
  void SetVelocity(const Vec3& velocity);
  // Radians per second about each world axis.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& velocity);

  // In the object's local space. Without a set value it is the middle of the colliders' mass.
  Vec3 centerOfMass() const;
  void SetCenterOfMass(const Vec3& local);
  void ResetCenterOfMass();
  Vec3 worldCenterOfMass() const;

  // Pose of the body's object as the physics world has it.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 GetPointVelocity(const Vec3& worldPoint) const;
  // Change of angular velocity per unit of angular impulse, in world axes (zero while kinematic).
  glm::mat3 inverseInertiaWorld() const;

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPosition, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  BodyState& state() { return *_state; }
  const BodyState& state() const { return *_state; }

 private:
  bool AcceptFinite(const Vec3& value, const char* what) const;
  bool AcceptFinite(float value, const char* what) const;
  void Unregister();
  // The body's settings changed in a way that needs the Bullet body rebuilt.
  void MarkRebuild();
  void ApplyMaterial();

  std::unique_ptr<BodyState> _state;
  float _mass = 1;
  bool _isKinematic = false;
  bool _useGravity = true;
  float _drag = 0;
  float _angularDrag = 0.05f;
  int _constraints = kConstraintsNone;
  CollisionDetectionMode _detection = CollisionDetectionMode::Discrete;
  bool _hasCenterOfMass = false;
  Vec3 _centerOfMass{0};
  // Kept while the body has no Bullet counterpart yet.
  Vec3 _velocity{0};
  Vec3 _angularVelocity{0};

  friend class BodyBuilder;
};

}  // namespace holm
