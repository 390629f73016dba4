#include "engine/physics/SweepGuard.h"

#include "engine/physics/BodyState.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/Rigidbody.h"

namespace holm {

namespace {
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btCollisionObject& self, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), self(self), selfSide(PairFilter::Describe(&self)) {}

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
  if (!s.body || s.builtKinematic || !s.body->isActive() || s.sweepThreshold <= 0) return;
  btRigidBody& body = *s.body;
  btVector3 velocity = body.getLinearVelocity();
  const btVector3 motion = velocity * step;
  if (motion.length() < s.sweepThreshold) return;
  auto* compound = dynamic_cast<btCompoundShape*>(s.shape.get());
  if (!compound) return;
  bool changed = false;
  for (int i = 0; i < compound->getNumChildShapes(); ++i) {
    const btCollisionShape* part = compound->getChildShape(i);
    if (!part->isConvex()) continue;
    const btTransform from = body.getWorldTransform() * compound->getChildTransform(i);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + motion);
    SweepCallback hit(body, from.getOrigin(), to.getOrigin());
    world.convexSweepTest(static_cast<const btConvexShape*>(part), from, to, hit);
    // Already touching (fraction 0) is the solver's business.
    if (!hit.hasHit() || hit.m_closestHitFraction <= 0) continue;
    btVector3 normal = hit.m_hitNormalWorld;
    if (normal.dot(motion) > 0) normal = -normal;
    const btScalar approach = -velocity.dot(normal);
    if (approach <= 0) continue;
    // Keep just the normal speed that brings the part to the surface by the end of the step.
    velocity += normal * (approach * (1 - hit.m_closestHitFraction));
    changed = true;
  }
  if (changed) body.setLinearVelocity(velocity);
}

}  // namespace holm
