#pragma once
// Decides which pairs of physics objects are looked at: layers through the collision matrix, and
// only pairs that can matter (a trigger with a body, or a solid pair with a dynamic body).
// Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include "engine/scene/Layers.h"

namespace holm {

class Collider;
class Rigidbody;

// Tags kept in btCollisionObject::getUserIndex() to tell what the user pointer is.
enum PhysicsObjectTag : int { kColliderObject = 1, kBodyObject = 2 };

// One side of a pair as the filter sees it.
struct PairSide {
  LayerMask layers = 0;
  bool trigger = false;
  const Rigidbody* body = nullptr;
  bool dynamic = false;
};

class PairFilter : public btOverlapFilterCallback {
 public:
  static PairSide Describe(const btCollisionObject* object);
  static bool Allowed(const PairSide& a, const PairSide& b);
  static bool Allowed(const btCollisionObject* a, const btCollisionObject* b);
  // The collider of a body's compound part, or the collider that owns a standalone object.
  static Collider* ColliderOf(const btCollisionObject* object, int partIndex);
  static Rigidbody* BodyOf(const btCollisionObject* object);

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

  // Re-checks every pair each step, so layer and matrix changes apply at once.
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  // Per-part layer checks inside compound bodies.
  static void InstallShapeCallbacks();
};

}  // namespace holm
