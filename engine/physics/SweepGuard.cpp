/*
 * Trims a body's linear velocity before it can cross a surface within one step. Apply leaves slow,
 * sleeping and kinematic bodies alone, then casts the convex children of the compound shape one by
 * one, with SweepCallback choosing what they can hit. Corrections add up in a local velocity that
 * reaches the body once, after the last part.
 */
#include "engine/physics/SweepGuard.h"

#include "engine/physics/BodyState.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/Rigidbody.h"

namespace holm {

namespace {
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btCollisionObject& swept, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), self(swept), selfSide(PairFilter::Describe(&swept)) {}

  // Replaces Bullet's own group and mask test, so PairFilter alone decides which layers meet.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == &self) return false;
    const PairSide side = PairFilter::Describe(other);
    if (side.trigger || side.dynamic) return false;
    return PairFilter::Allowed(selfSide, side);
  }

  const btCollisionObject& self;
  PairSide selfSide;
};
}  // namespace

void SweepGuard::Apply(Rigidbody& rb, btCollisionWorld& world, btScalar step) {
  BodyState& s = rb.state();
  // A positive threshold also means that travel and speed are non-zero in the divisions below.
  if (!s.body || s.builtKinematic || !s.body->isActive() || s.sweepThreshold <= 0) return;
  btRigidBody& body = *s.body;
  btVector3 velocity = body.getLinearVelocity();
  const btScalar speed = velocity.length();
  const btScalar travel = speed * step;
  if (travel < s.sweepThreshold) return;
  auto* compound = dynamic_cast<btCompoundShape*>(s.shape.get());
  if (!compound) return;
  const btVector3 direction = velocity / speed;
  // Each sweep starts a little behind the part, so a face it already touches is found with a
  // proper normal instead of at fraction 0.
  const btScalar backOff = btScalar(0.05);
  const btScalar length = travel + backOff;
  // Direction and travel keep their starting values for every part, while `velocity` shrinks with
  // each correction.
  bool changed = false;
  for (int i = 0; i < compound->getNumChildShapes(); ++i) {
    const btCollisionShape* part = compound->getChildShape(i);
    if (!part->isConvex()) continue;
    btTransform from = body.getWorldTransform() * compound->getChildTransform(i);
    btTransform to = from;
    from.setOrigin(from.getOrigin() - direction * backOff);
    to.setOrigin(to.getOrigin() + direction * travel);
    SweepCallback hit(body, from.getOrigin(), to.getOrigin());
    world.convexSweepTest(static_cast<const btConvexShape*>(part), from, to, hit);
    if (!hit.hasHit()) continue;
    btVector3 normal = hit.m_hitNormalWorld;
    if (normal.dot(direction) > 0) normal = -normal;
    const btScalar approach = -velocity.dot(normal);
    // An earlier part's correction may already have stopped the motion towards this surface.
    if (approach <= 0) continue;
    // Free distance along the motion before the part meets the surface, and the normal speed
    // that covers just that in this step.
    const btScalar free = std::max(btScalar(0), hit.m_closestHitFraction * length - backOff);
    // For example, travel 1.2 gives length 1.25; a hit at fraction 0.52 leaves 0.6 free, so a
    // head-on approach of 60 drops to 30.
    const btScalar allowed = free / travel * approach;
    if (allowed >= approach) continue;
    // Only the part along the normal changes, so the body still slides along the surface.
    velocity += normal * (approach - allowed);
    changed = true;
  }
  if (changed) body.setLinearVelocity(velocity);
}

}  // namespace holm
