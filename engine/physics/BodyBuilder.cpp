/*
 * Turns a Rigidbody's solid colliders into one Bullet body centred on the centre of mass, with
 * axes along the principal axes, while the scene keeps working in the object's frame. Rebuild
 * drives the order: release the old body, build the shape, derive mass and frame, set pose and
 * motion, apply settings, then add to the world. The principal transform links the two frames, and
 * its inverse places the parts. The compound only points at shapes owned by the colliders, so
 * those must outlive it.
 */
#include "engine/physics/BodyBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {
// Below these speeds for two seconds a body falls asleep.
constexpr btScalar kSleepLinear = 0.05f;
constexpr btScalar kSleepAngular = 0.05f;

// The y and z flags are the two bits after firstFlag. With only the y bit set the result is (1, 0,
// 1), which locks y.
btVector3 AxisFactors(int constraints, int firstFlag) {
  return btVector3((constraints & firstFlag) ? 0 : 1, (constraints & (firstFlag << 1)) ? 0 : 1,
                   (constraints & (firstFlag << 2)) ? 0 : 1);
}
}  // namespace

btTransform BodyBuilder::ObjectFrame(const Transform& transform) {
  return bullet::Pose(transform.position(), transform.rotation());
}

// Bullet multiplies velocity by (1 - damping)^step, so this solves for a factor of 1 / (1 + drag *
// step) per step. Drag 1 at step 0.02 gives about 0.63, which keeps 1 / 1.02 of the speed each
// step.
btScalar BodyBuilder::Damping(float drag, float step) {
  if (drag <= 0 || step <= 0) return 0;
  return btClamped(btScalar(1) - std::pow(btScalar(1) + drag * step, btScalar(-1) / step), btScalar(0), btScalar(1));
}

void BodyBuilder::BuildShape(Rigidbody& rb) {
  BodyState& s = rb.state();
  s.parts.clear();
  s.layers = 0;
  for (Collider* c : s.solids) {
    if (c->isConcave() && !rb.isKinematic()) {
      Log::Once(
          "concave-dynamic-" + std::to_string(c->instanceId()),
          "MeshCollider on " + c->gameObject().name + " is left out of its dynamic body (meshes are static only)");
      continue;
    }
    // Parts are added in the same order as the compound's children below; PlaceParts relies on the
    // matching indices.
    s.parts.push_back(c);
    s.layers |= Layers::Bit(c->gameObject().layer());
  }
  if (s.parts.empty()) {
    // Bullet needs a shape even when no part is left; this one collides with nothing.
    s.shape = std::make_unique<btEmptyShape>();
    return;
  }
  // The first argument gives the compound a bounding tree, used only above eight parts.
  auto compound = std::make_unique<btCompoundShape>(s.parts.size() > 8, static_cast<int>(s.parts.size()));
  for (Collider* c : s.parts) compound->addChildShape(c->state().placement, c->state().shape.get());
  s.shape = std::move(compound);
}

void BodyBuilder::ComputeMassFrame(Rigidbody& rb) {
  BodyState& s = rb.state();
  btVector3 inertia(0, 0, 0);
  s.principal.setIdentity();
  auto* compound = dynamic_cast<btCompoundShape*>(s.shape.get());
  if (!rb.isKinematic()) {
    if (compound) {
      std::vector<btScalar> masses(s.parts.size());
      float total = 0;
      for (size_t i = 0; i < s.parts.size(); ++i) {
        // Mirrored objects have negative scale, which must not produce negative mass.
        const Vec3 scale = glm::abs(s.parts[i]->state().shapeScale);
        masses[i] = s.parts[i]->volume() * scale.x * scale.y * scale.z;
        total += masses[i];
      }
      // Mass is shared by scaled volume: volumes 1 and 3 with mass 8 get 2 and 6. If the total is
      // zero, the shares are equal.
      for (btScalar& m : masses) m = total > 0 ? rb.mass() * m / total : rb.mass() / masses.size();
      // This reads the child transforms, so they must still be in the object's frame here;
      // PlaceParts moves them into the body frame afterwards.
      compound->calculatePrincipalAxisTransform(masses.data(), s.principal, inertia);
    }
    // Bullet treats zero inertia as infinite, which would stop rotation about that axis. The
    // negated comparison also catches NaN. Mass 2 gives 0.002 with a compound and 0.2 without.
    const btScalar floor = rb.mass() * btScalar(1e-3);
    for (int axis = 0; axis < 3; ++axis)
      if (!(inertia[axis] > floor)) inertia[axis] = compound ? floor : rb.mass() * btScalar(0.1);
  }
  // A centre set on the component replaces only the origin; the computed axes and inertia stay.
  if (rb._hasCenterOfMass) s.principal.setOrigin(bullet::ToBt(rb._centerOfMass));
  s.principalInverse = s.principal.inverse();
  PlaceParts(rb);
  s.body->setMassProps(rb.isKinematic() ? 0 : rb.mass(), inertia);
  s.body->updateInertiaTensor();

  btVector3 smallest(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  s.sweepThreshold = 0;
  for (Collider* c : s.parts) {
    btVector3 lo, hi;
    c->state().shape->getAabb(btTransform::getIdentity(), lo, hi);
    smallest.setMin(hi - lo);
  }
  // A quarter of the thinnest extent among the parts: a single box of 2 by 1 by 4 gives 0.25.
  if (!s.parts.empty()) s.sweepThreshold = std::min({smallest.x(), smallest.y(), smallest.z()}) * btScalar(0.25);
}

void BodyBuilder::PlaceParts(Rigidbody& rb) {
  BodyState& s = rb.state();
  auto* compound = dynamic_cast<btCompoundShape*>(s.shape.get());
  if (!compound) return;
  const int count = compound->getNumChildShapes();
  // Bounds are recalculated only with the last child, once all parts are in place.
  for (int i = 0; i < count; ++i)
    compound->updateChildTransform(i, s.principalInverse * s.parts[i]->state().placement, i == count - 1);
  s.partsMoved = false;
}

void BodyBuilder::ApplySettings(Rigidbody& rb) {
  BodyState& s = rb.state();
  if (!s.body) return;
  btRigidBody& body = *s.body;
  const float step = Time::fixedDeltaTime();
  body.setDamping(Damping(rb.drag(), step), Damping(rb.angularDrag(), step));
  // The flag matters because addRigidBody gives the world's gravity to dynamic bodies without it.
  // setGravity scales by mass, so the mass must already be set.
  if (rb.useGravity()) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(bullet::ToBt(Physics::gravity()));
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.setLinearFactor(AxisFactors(rb.constraints(), kFreezePositionX));
  body.setAngularFactor(AxisFactors(rb.constraints(), kFreezeRotationX));
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  // A Bullet body holds one friction and one restitution, so the first part's values stand for all
  // of them.
  const Collider* first = s.parts.empty() ? nullptr : s.parts.front();
  body.setFriction(first ? first->friction() : 0.6f);
  body.setRestitution(first ? first->bounciness() : 0);
}

void BodyBuilder::Release(Rigidbody& rb, btDiscreteDynamicsWorld& world) {
  BodyState& s = rb.state();
  if (!s.body) return;
  // Tests how the body was built, since the component's kinematic setting may have changed since
  // then.
  if (!s.builtKinematic) {
    rb._velocity = bullet::FromBt(s.body->getLinearVelocity());
    rb._angularVelocity = bullet::FromBt(s.body->getAngularVelocity());
  }
  // The world and the body hold raw pointers, so the body leaves the world first and is freed
  // before its shape.
  world.removeRigidBody(s.body.get());
  s.body.reset();
  s.shape.reset();
  s.parts.clear();
  s.rebuild = true;
}

void BodyBuilder::Rebuild(Rigidbody& rb, btDiscreteDynamicsWorld& world) {
  Release(rb, world);
  BodyState& s = rb.state();
  BuildShape(rb);
  const bool kinematic = rb.isKinematic();
  btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0 : rb.mass(), nullptr, s.shape.get());
  s.body = std::make_unique<btRigidBody>(info);
  ComputeMassFrame(rb);
  btRigidBody& body = *s.body;
  body.setUserPointer(&rb);
  body.setUserIndex(kBodyObject);
  // Bullet's pose is that of the centre of mass frame, hence the extra factor.
  const btTransform pose = ObjectFrame(rb.transform()) * s.principal;
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  s.lastGood = pose;
  if (kinematic) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setLinearVelocity(bullet::ToBt(rb._velocity));
    body.setAngularVelocity(bullet::ToBt(rb._angularVelocity));
  }
  s.builtKinematic = kinematic;
  ApplySettings(rb);
  // Added last because Bullet reads the kinematic and gravity flags while adding.
  world.addRigidBody(&body);
  s.seenVersion = rb.transform().version();
  s.rebuild = false;
  s.layersDirty = false;
}

}  // namespace holm
