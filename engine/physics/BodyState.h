#pragma once
// What the physics world keeps for one Rigidbody. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/scene/Layers.h"

namespace holm {

class Collider;
class PhysicsSystem;

struct BodyState {
  PhysicsSystem* system = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCollisionShape> shape;  // the compound of the solid parts, or an empty shape
  // Body frame (centre of mass and principal axes) in the object's frame.
  btTransform principal = btTransform::getIdentity();
  btTransform principalInverse = btTransform::getIdentity();

  // Attached colliders, as resolved by the world.
  std::vector<Collider*> solids;
  std::vector<Collider*> triggers;
  // Compound child i is parts[i].
  std::vector<Collider*> parts;
  LayerMask layers = 0;
  bool builtKinematic = false;

  bool rebuild = true;
  bool partsMoved = false;
  bool layersDirty = false;
  uint64_t seenVersion = 0;
  btTransform lastGood = btTransform::getIdentity();

  // Forces gathered since the last step (world space, through the centre of mass).
  btVector3 force{0, 0, 0};
  btVector3 torque{0, 0, 0};
  // Motion at the start of the last step, before the solver changed it: what contacts report.
  btVector3 stepVelocity{0, 0, 0};
  btVector3 stepAngularVelocity{0, 0, 0};
  btVector3 stepCentre{0, 0, 0};
  // Radius of the smallest part, for deciding when a continuous body is fast.
  btScalar sweepThreshold = 0;
};

}  // namespace holm
