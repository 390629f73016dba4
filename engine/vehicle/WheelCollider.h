#pragma once
// A raycast wheel on a named child object of the car: the object's position is the wheel centre
// with the spring fully compressed; the wheel hangs up to `suspensionDistance` below it. The
// VehicleController drives it each physics step.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/vehicle/TireModel.h"
#include "engine/vehicle/WheelHit.h"

namespace holm {

class Rigidbody;
class Collider;
class Transform;

class WheelCollider : public Behaviour {
 public:
  float radius() const { return _radius; }
  void SetRadius(float radius);
  float suspensionDistance() const { return _suspensionDistance; }
  void SetSuspensionDistance(float distance);
  // Spring rate (N/m) and damper rate (N per m/s) of the suspension.
  float spring() const { return _spring; }
  void SetSpring(float spring);
  float damper() const { return _damper; }
  void SetDamper(float damper);
  // Tyre forces act this far above the contact point, toward the wheel centre (less body roll).
  float forceAppPointDistance() const { return _forceAppPointDistance; }
  void SetForceAppPointDistance(float distance);

  bool isGrounded() const { return _grounded; }
  bool GetGroundHit(WheelHit& hit) const;
  float steerAngle() const { return _steerAngle; }
  // Revolutions per minute, positive rolling forward.
  float rpm() const;
  bool isLocked() const { return _locked; }
  // 0 with the spring fully out, 1 fully in.
  float compression() const;
  // Where the wheel centre is now (world).
  Vec3 wheelCenter() const;

  // Vehicle side. Casts the wheel and works out the suspension force; true when on the ground.
  bool Probe(Rigidbody& body, float steerDegrees);
  // Patch velocity against the ground, split along and across the wheel.
  Vec2 PatchVelocity(const Rigidbody& body) const;
  float load() const { return _hit.force; }
  // Compression in metres (how far the wheel is pushed up from full extension).
  float travel() const { return _grounded ? _suspensionDistance - _extension : 0; }
  // An anti-roll bar's share: more (or, negative, less) load on this wheel.
  void AddLoad(float force);
  // Where the tyre forces act, and how fast the ground under the wheel moves.
  Vec3 forcePoint() const { return _hit.point + _hit.normal * _forceAppPointDistance; }
  Vec3 groundVelocity() const { return _groundVelocity; }
  Vec3 suspensionForce() const;
  // Pushes the body with the suspension and tyre forces and turns the wheel.
  void Apply(Rigidbody& body, float forwardForce, float sideForce, const TireGrip& grip, float step);
  // Puts a visual wheel at the wheel centre, steered and spun; its rest pose is learnt on first use.
  void PoseModel(Transform& model);

 private:
  float _radius = 0.32f;
  float _suspensionDistance = 0.2f;
  float _spring = 35000;
  float _damper = 4000;
  float _forceAppPointDistance = 0;

  bool _grounded = false;
  bool _locked = false;
  float _steerAngle = 0;
  float _extension = 0;  // how far the wheel hangs below the top of its travel
  float _angularVelocity = 0;
  float _spinDegrees = 0;
  WheelHit _hit;
  Vec3 _groundVelocity{0};
  Handle<Collider> _ground;
  Handle<Rigidbody> _groundBody;
  Handle<Transform> _model;
  Quat _modelRest{1, 0, 0, 0};
};

}  // namespace holm
