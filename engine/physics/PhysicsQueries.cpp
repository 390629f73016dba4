/*
 * Answers ray and overlap queries against a Bullet world and turns the results into colliders. A
 * ray is walked through the broadphase by RayPass, which drops whole objects the filter refuses
 * and hands the rest to CastAt. CastAt opens compounds into parts, tests boxes with RayBox and
 * leaves other shapes to Bullet. Both routes end in RayCallback, which finds the collider and
 * checks its own layer. Overlaps go through Bullet's contact test instead, with OverlapCallback
 * doing the same two-stage filtering.
 */
#include "engine/physics/PhysicsQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace holm {

// Coarse test on the whole object. A body may have parts on several layers, so passing here is not
// enough: AcceptsPart still has to check the part that was hit.
bool QueryFilter::Accepts(const btCollisionObject* object) const {
  const PairSide side = PairFilter::Describe(object);
  // Static objects have a null body, so without the first check a query that ignores nothing would
  // skip all of them.
  if (ignore && side.body == ignore) return false;
  if (side.trigger && !hitTriggers) return false;
  return (side.layers & mask) != 0;
}

bool QueryFilter::AcceptsPart(const Collider* collider) const {
  return collider && (Layers::Bit(collider->gameObject().layer()) & mask) != 0;
}

namespace {
// Gathers either the nearest hit or every hit. The filter is held by reference and must outlive
// the cast.
struct RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(const QueryFilter& rayFilter, const btVector3& rayFrom, const btVector3& rayTo, bool findAll)
      : filter(rayFilter), from(rayFrom), to(rayTo), all(findAll) {
    // Makes Bullet use its GJK caster for convex shapes in place of the default sub-simplex one.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  // The returned fraction tells the caster how far along the ray it still has to look. A refused
  // part returns the old value, so it does not hide what lies behind it.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const btCollisionObject* object = result.m_collisionObject;
    // For compound parts the triangle index carries the child index, put there by CastAt or
    // PartResult. It is -1 when the caster gave no shape info.
    const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = PairFilter::ColliderOf(object, part);
    if (!filter.AcceptsPart(collider)) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    RaycastHit hit;
    hit.point = bullet::FromBt(from.lerp(to, result.m_hitFraction));
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    hit.normal = bullet::FromBt(normal.fuzzyZero() ? normal : normal.normalized());
    // Fractions run from 0 to 1 over the segment: 0.25 on a ray 10 long is a distance of 2.5.
    hit.distance = static_cast<float>((to - from).length() * result.m_hitFraction);
    hit.collider = collider;
    hit.rigidbody = PairFilter::BodyOf(object);
    m_collisionObject = object;
    // The closest fraction stays at its starting value here, so near hits do not cut off farther
    // ones.
    if (all) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    // Shortening the ray makes later tests report only nearer hits, so the newest hit can replace
    // the one kept.
    m_closestHitFraction = result.m_hitFraction;
    hits.assign(1, hit);
    return result.m_hitFraction;
  }

  const QueryFilter& filter;
  btVector3 from, to;
  bool all;
  std::vector<RaycastHit> hits;
};

// Exact ray against a box. Bullet's convex casts lose precision on large boxes such as ground
// slabs (hits go missing or come back with noisy heights and normals).
bool RayBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
  // Slab test in the box's own frame: the ray is inside the box where its spans between the three
  // pairs of faces overlap. With half size 1 and a ray along x from -5 to 5, the x span is 0.4 to
  // 0.6, so the hit is at 0.4 on the face at x = -1.
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 origin = pose.invXform(from);
  const btVector3 delta = pose.invXform(to) - origin;
  // Starting from 0 and 1 limits the span to the segment, so boxes behind the start or past the
  // end fail the enter > leave check.
  btScalar enter = 0, leave = 1;
  int axis = -1;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    inside = inside && std::abs(origin[i]) <= half[i];
    // The ray runs parallel to these two faces: dividing would blow up, and it can only hit if it
    // starts between them.
    if (std::abs(delta[i]) < btScalar(1e-12)) {
      if (std::abs(origin[i]) > half[i]) return false;
      continue;
    }
    btScalar t1 = (-half[i] - origin[i]) / delta[i];
    btScalar t2 = (half[i] - origin[i]) / delta[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      // The last axis to push the entry point forward is the one whose face is hit.
      axis = i;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  // A ray that starts inside a box does not hit it.
  if (inside || axis < 0) return false;
  btVector3 local(0, 0, 0);
  // The normal faces back against the ray: moving toward +x hits the -x face.
  local[axis] = delta[axis] > 0 ? -1 : 1;
  normal = pose.getBasis() * local;
  fraction = enter;
  return true;
}

// Passes results on with the index of the compound part they came from.
struct PartResult : btCollisionWorld::RayResultCallback {
  PartResult(btCollisionWorld::RayResultCallback& passOn, int partIndex) : target(passOn), part(partIndex) {
    // The inner test starts from the best hit so far and with the same flags, since Bullet reads
    // both from the callback it is given.
    m_closestHitFraction = target.m_closestHitFraction;
    m_flags = target.m_flags;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // Replaces any info from Bullet, such as a triangle index inside the part, by the part index
    // that RayCallback looks up.
    btCollisionWorld::LocalShapeInfo info{-1, part};
    result.m_localShapeInfo = &info;
    const btScalar closest = target.addSingleResult(result, normalInWorldSpace);
    // Kept in step with the target, so the rest of this part is tested against the shortened ray.
    m_closestHitFraction = target.m_closestHitFraction;
    return closest;
  }
  btCollisionWorld::RayResultCallback& target;
  int part;
};

// `part` is -1 for an object's own shape and the child index inside a compound. Child poses are
// relative to the compound, hence the product.
void CastAt(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose, int part,
            const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback) {
  if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      CastAt(object, compound->getChildShape(i), pose * compound->getChildTransform(i), i, from, to, callback);
    return;
  }
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    // Boxes bypass Bullet's caster, so the comparison with the nearest hit so far has to be made
    // here.
    btScalar fraction;
    btVector3 normal;
    if (!RayBox(*static_cast<const btBoxShape*>(shape), pose, from, to, fraction, normal) ||
        fraction >= callback.m_closestHitFraction)
      return;
    btCollisionWorld::LocalShapeInfo info{-1, part};
    // Only parts get shape info. The normal from RayBox is already in world space, which the
    // `true` below tells the callback.
    btCollisionWorld::LocalRayResult result(object, part >= 0 ? &info : nullptr, normal, fraction);
    callback.addSingleResult(result, true);
    return;
  }
  const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
  if (part < 0) {
    btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(object), shape, pose, callback);
    return;
  }
  PartResult forward(callback, part);
  btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(object), shape, pose, forward);
}

// The broadphase walk of Bullet's own ray test, with boxes cast exactly.
struct RayPass : btBroadphaseRayCallback {
  RayPass(const btVector3& rayFrom, const btVector3& rayTo, btCollisionWorld::RayResultCallback& results)
      : from(rayFrom), to(rayTo), callback(results) {
    // The two ends must differ, or there is no direction to normalize.
    const btVector3 direction = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // A zero component gets a huge inverse instead of a division by zero. The signs tell the
      // bounds test which side of a box the ray reaches first.
      m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // With a unit direction this is the length of the segment, which ends the tree walk there.
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than a hit at fraction 0, so remaining objects are skipped.
    if (callback.m_closestHitFraction == 0) return false;
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (callback.needsCollision(const_cast<btBroadphaseProxy*>(proxy)))
      CastAt(object, object->getCollisionShape(), object->getWorldTransform(), -1, from, to, callback);
    return true;
  }
  btVector3 from, to;
  btCollisionWorld::RayResultCallback& callback;
};

void CastRay(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback) {
  RayPass pass(from, to, callback);
  // Bullet's rayTest is not const, although the walk only reads the world.
  const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(from, to, pass);
}

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const QueryFilter& overlapFilter, const btCollisionObject& queried)
      : filter(overlapFilter), query(queried) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != &query && filter.Accepts(object);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // Bullet also reports points that are merely close. Only touching or overlapping ones count,
    // so a distance of exactly 0 is accepted.
    if (point.getDistance() > 0) return 0;
    // The queried object can come on either side of the pair, and the part index must be taken
    // from the other side.
    const bool zeroIsQuery = wrap0->getCollisionObject() == &query;
    const btCollisionObject* other = zeroIsQuery ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    Collider* collider = PairFilter::ColliderOf(other, zeroIsQuery ? index1 : index0);
    // One collider can give several contact points but is listed once, in the order found.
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
  CastRay(world, from, to, callback);
  // `hit` is left untouched when nothing was hit.
  if (callback.hits.empty()) return false;
  hit = callback.hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const btCollisionWorld& world, const btVector3& from,
                                                   const btVector3& to, const QueryFilter& filter) {
  RayCallback callback(filter, from, to, true);
  CastRay(world, from, to, callback);
  // Hits arrive in the order the tree and the compound parts are visited, not by distance.
  std::sort(callback.hits.begin(), callback.hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return callback.hits;
}

std::vector<Collider*> PhysicsQueries::Overlap(btCollisionWorld& world, btCollisionShape& shape,
                                               const btTransform& pose, const QueryFilter& filter) {
  // A temporary object that is never added to the world. It borrows the caller's shape only for
  // this call.
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(pose);
  OverlapCallback callback(filter, query);
  world.contactTest(&query, callback);
  return callback.found;
}

}  // namespace holm
