#pragma once
// What the physics world keeps for one collider. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace holm {

class PhysicsSystem;
class Rigidbody;
class Transform;

struct ColliderState {
  PhysicsSystem* system = nullptr;  // the world it is registered with, if any
  std::unique_ptr<btCollisionShape> shape;
  Vec3 shapeScale{1};
  bool shapeDirty = true;

  // Static geometry and triggers are objects of their own; solid parts of bodies live in the body.
  std::unique_ptr<btCollisionObject> object;
  bool builtAsTrigger = false;
  // In the world: a standalone object or listed with its owner.
  bool attached = false;
  // Position in the world's collider list.
  int index = -1;

  Rigidbody* owner = nullptr;
  // Pose of the shape in the owner's object frame (with an owner) or in the world (without).
  btTransform placement = btTransform::getIdentity();

  // The centre changed: placed again at the next step.
  bool placementDirty = true;
  // Change detection: the transform version seen last, the ancestors up to the owner (with the
  // version they were last found unchanged at), and the world's body epoch the owner was resolved in.
  uint64_t seenVersion = 0;
  std::vector<const Transform*> chain;
  uint64_t chainVersion = 0;
  // Local poses of the collider's transform and of its ancestors below the owner, as last placed:
  // when only the owner moved, these are unchanged and so is the placement.
  struct LocalPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    bool operator==(const LocalPose&) const = default;
  };
  std::vector<LocalPose> localPoses;
  uint64_t ownerEpoch = 0;
  int layer = -1;
};

}  // namespace holm
