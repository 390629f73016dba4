#pragma once
// Ray and overlap queries against a Bullet world with layer masks and trigger handling.
// Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace holm {

class Collider;
class Rigidbody;

struct QueryFilter {
  LayerMask mask = kAllLayers;
  bool hitTriggers = false;
  const Rigidbody* ignore = nullptr;

  bool Accepts(const btCollisionObject* object) const;
  bool AcceptsPart(const Collider* collider) const;
};

class PhysicsQueries {
 public:
  static bool Raycast(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                      const QueryFilter& filter, RaycastHit& hit);
  static std::vector<RaycastHit> RaycastAll(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                                            const QueryFilter& filter);
  static std::vector<Collider*> Overlap(btCollisionWorld& world, btCollisionShape& shape, const btTransform& pose,
                                        const QueryFilter& filter);
};

}  // namespace holm
