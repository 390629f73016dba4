#include "engine/physics/PhysicsQueries.h"

#include <algorithm>

#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace holm {

bool QueryFilter::Accepts(const btCollisionObject* object) const {
  const PairSide side = PairFilter::Describe(object);
  if (ignore && side.body == ignore) return false;
  if (side.trigger && !hitTriggers) return false;
  return (side.layers & mask) != 0;
}

bool QueryFilter::AcceptsPart(const Collider* collider) const {
  return collider && (Layers::Bit(collider->gameObject().layer()) & mask) != 0;
}

namespace {
struct RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(const QueryFilter& filter, const btVector3& from, const btVector3& to, bool all)
      : filter(filter), from(from), to(to), all(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const btCollisionObject* object = result.m_collisionObject;
    const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = PairFilter::ColliderOf(object, part);
    if (!filter.AcceptsPart(collider)) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit hit;
    hit.point = bullet::FromBt(from.lerp(to, result.m_hitFraction));
    hit.normal = bullet::FromBt(normal.fuzzyZero() ? normal : normal.normalized());
    hit.distance = static_cast<float>((to - from).length() * result.m_hitFraction);
    hit.collider = collider;
    hit.rigidbody = PairFilter::BodyOf(object);
    m_collisionObject = object;
    if (all) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    hits.assign(1, hit);
    return result.m_hitFraction;
  }

  const QueryFilter& filter;
  btVector3 from, to;
  bool all;
  std::vector<RaycastHit> hits;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const QueryFilter& filter, const btCollisionObject& query) : filter(filter), query(query) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != &query && filter.Accepts(object);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    if (point.getDistance() > 0) return 0;
    const bool zeroIsQuery = wrap0->getCollisionObject() == &query;
    const btCollisionObject* other = zeroIsQuery ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    Collider* collider = PairFilter::ColliderOf(other, zeroIsQuery ? index1 : index0);
    if (filter.AcceptsPart(collider) && std::find(found.begin(), found.end(), collider) == found.end())
      found.push_back(collider);
    return 0;
  }

  const QueryFilter& filter;
  const btCollisionObject& query;
  std::vector<Collider*> found;
};
}  // namespace

bool PhysicsQueries::Raycast(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
                             const QueryFilter& filter, RaycastHit& hit) {
  RayCallback callback(filter, from, to, false);
  world.rayTest(from, to, callback);
  if (callback.hits.empty()) return false;
  hit = callback.hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const btCollisionWorld& world, const btVector3& from,
                                                   const btVector3& to, const QueryFilter& filter) {
  RayCallback callback(filter, from, to, true);
  world.rayTest(from, to, callback);
  std::sort(callback.hits.begin(), callback.hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return callback.hits;
}

std::vector<Collider*> PhysicsQueries::Overlap(btCollisionWorld& world, btCollisionShape& shape,
                                               const btTransform& pose, const QueryFilter& filter) {
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(pose);
  OverlapCallback callback(filter, query);
  world.contactTest(&query, callback);
  return callback.found;
}

}  // namespace holm
