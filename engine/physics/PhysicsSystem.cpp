/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies. Registering only lists
 * a component; its Bullet objects are made at the next Sync, which handles colliders before bodies
 * because colliders decide what a body is built from. FixedStep runs Sync, sweeps continuous
 * bodies, steps the world, writes dynamic poses back to the transforms and then reports contacts.
 * Transform versions tell the game's moves from the system's own writes, and the body epoch tells
 * colliders when to look for their owner again.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <chrono>

#include "engine/app/Engine.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/physics/BodyBuilder.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweepGuard.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {
// Systems in order of creation. The last one is current, so destroying it makes the one before it
// current again.
std::vector<PhysicsSystem*>& LiveSystems() {
  static std::vector<PhysicsSystem*> systems;
  return systems;
}

using Clock = std::chrono::steady_clock;
double MillisecondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Rounding in the scale chain must not rebuild shapes: 1 and 1.000001 count as the same.
bool SameScale(const Vec3& a, const Vec3& b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1e-5f))); }

// The shape's pose: the collider's object frame moved by its scaled centre, relative to the owner.
btTransform Placement(const Collider& c, const Rigidbody* owner, const Vec3& scale) {
  // A centre of (0, 1, 0) at scale 2 lies 2 up from the object's origin.
  const btTransform centre(btQuaternion::getIdentity(), bullet::ToBt(c.center() * scale));
  const btTransform world = BodyBuilder::ObjectFrame(c.transform()) * centre;
  return owner ? BodyBuilder::ObjectFrame(owner->transform()).inverse() * world : world;
}
}  // namespace

PhysicsSystem::PhysicsSystem()
    : _bullet(std::make_unique<BulletWorld>()), _contacts(std::make_unique<ContactTracker>()) {
  _bullet->world.setGravity(bullet::ToBt(Physics::gravity()));
  LiveSystems().push_back(this);
  // Picks up components enabled before this world existed.
  AdoptExistingComponents();
}

PhysicsSystem::PhysicsSystem(Engine& engine) : PhysicsSystem() {
  // The engine is kept for the destructor, so it must outlive this system.
  _engine = &engine;
  engine.AddSystem(this);
}

PhysicsSystem::~PhysicsSystem() {
  if (_engine) _engine->RemoveSystem(this);
  // Components own their Bullet bodies and objects and can outlive this system, so these must
  // leave the world before it is destroyed.
  ReleaseAll();
  auto& systems = LiveSystems();
  systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

PhysicsSystem* PhysicsSystem::Current() { return LiveSystems().empty() ? nullptr : LiveSystems().back(); }

void PhysicsSystem::AdoptExistingComponents() {
  for (Component* c : World::Current().components()) {
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* body = dynamic_cast<Rigidbody*>(c)) Register(*body);
    if (auto* collider = dynamic_cast<Collider*>(c)) Register(*collider);
  }
}

// Lets go of everything without exit messages. Colliders go first, while their owners are still
// registered. Clearing `system` turns a later Unregister into a no-op.
void PhysicsSystem::ReleaseAll() {
  for (Collider* c : _colliders) {
    _contacts->Remove(*c, false);
    Detach(*c);
    c->state().system = nullptr;
    c->state().index = -1;
  }
  for (Rigidbody* rb : _bodies) {
    BodyBuilder::Release(*rb, _bullet->world);
    rb->state().system = nullptr;
  }
  _colliders.clear();
  _bodies.clear();
  _contacts->Clear();
}

// Repeated calls do nothing, and a collider known to another world leaves that one first.
void PhysicsSystem::Register(Collider& collider) {
  ColliderState& s = collider.state();
  if (s.system == this) return;
  if (s.system) s.system->Unregister(collider);
  s.system = this;
  // Each world counts its own epochs, so a record from another one could match by chance.
  s.seenVersion = 0;
  s.ownerEpoch = 0;
  s.index = static_cast<int>(_colliders.size());
  _colliders.push_back(&collider);
}

void PhysicsSystem::Unregister(Collider& collider) {
  ColliderState& s = collider.state();
  if (s.system != this) return;
  // Exits go out while the collider still knows its body.
  _contacts->Remove(collider, true);
  if (s.system != this || s.index < 0) return;  // a handler took it out already
  Detach(collider);
  // Swap with the last entry and pop: removing index 1 of 4 moves the collider at 3 to 1. The
  // moved collider must learn its new index. If the removed one was last, it is assigned to itself
  // and its index is cleared below.
  const int index = s.index;
  _colliders[index] = _colliders.back();
  _colliders[index]->state().index = index;
  _colliders.pop_back();
  s.system = nullptr;
  s.index = -1;
}

void PhysicsSystem::Register(Rigidbody& body) {
  BodyState& s = body.state();
  if (s.system == this) return;
  if (s.system) s.system->Unregister(body);
  s.system = this;
  // The Bullet body is built at the next sync, once the colliders have found their owners.
  s.rebuild = true;
  _bodies.push_back(&body);
  // The new body may be nearer to some colliders than their present owner, so all of them must
  // resolve again.
  ++_bodyEpoch;
}

// The body's colliders stay registered. Detached here, they find another owner or become static at
// the next sync.
void PhysicsSystem::Unregister(Rigidbody& body) {
  BodyState& s = body.state();
  if (s.system != this) return;
  // A copy, because Detach erases from both lists while the loop runs.
  const std::vector<Collider*> attached = [&] {
    std::vector<Collider*> all = s.solids;
    all.insert(all.end(), s.triggers.begin(), s.triggers.end());
    return all;
  }();
  for (Collider* c : attached) Detach(*c);
  BodyBuilder::Release(body, _bullet->world);
  s.system = nullptr;
  _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), &body), _bodies.end());
  ++_bodyEpoch;
}

void PhysicsSystem::ApplyGravity(const Vec3& gravity) {
  _bullet->world.setGravity(bullet::ToBt(gravity));
  for (Rigidbody* rb : _bodies) {
    BodyBuilder::ApplySettings(*rb);
    // A sleeping body would otherwise hang where it is under the new gravity.
    rb->WakeUp();
  }
}

// Walks up from the collider's own object to the nearest body registered here; bodies outside this
// world are passed over. The transforms above the collider are recorded up to and including the
// owner's. For a wheel under an axle under a car with the body, the chain is axle, car. It is
// empty when the body sits on the collider's own object.
Rigidbody* PhysicsSystem::ResolveOwner(Collider& collider) {
  ColliderState& s = collider.state();
  s.chain.clear();
  s.ownerEpoch = _bodyEpoch;
  s.chainVersion = collider.transform().version();
  for (const Transform* t = &collider.transform();;) {
    Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
    if (body && body->state().system == this) return body;
    t = t->parent();
    if (!t) return nullptr;
    s.chain.push_back(t);
  }
}

bool PhysicsSystem::OwnerStillValid(Collider& collider) const {
  ColliderState& s = collider.state();
  // Some body came or went since the owner was resolved.
  if (s.ownerEpoch != _bodyEpoch) return false;
  // A new parent anywhere above bumps the version, so an unmoved collider has its chain still.
  const uint64_t version = collider.transform().version();
  if (version == s.chainVersion) return true;
  const Transform* t = collider.transform().parent();
  // Something moved: check that the same ancestors are still in place. The recorded pointers are
  // only compared, not followed.
  for (const Transform* expected : s.chain) {
    if (t != expected) return false;
    t = t->parent();
  }
  // A static collider's chain runs to the root.
  if (s.owner == nullptr && t != nullptr) return false;
  // The next call can then stop at the version check.
  s.chainVersion = version;
  return true;
}

// With `record` set, stores the local poses from the collider up to just below its owner;
// otherwise compares them with the stored ones. Equal poses mean the placement in the owner's
// frame is unchanged. The owner's own scale is not covered, so SyncCollider compares the world
// scale as well.
bool PhysicsSystem::OnlyOwnerMoved(Collider& collider, bool record) const {
  ColliderState& s = collider.state();
  if (!s.owner) return false;
  size_t i = 0;
  for (const Transform* t = &collider.transform(); t && &t->gameObject() != &s.owner->gameObject();
       t = t->parent(), ++i) {
    const ColliderState::LocalPose pose{t->localPosition(), t->localRotation(), t->localScale()};
    if (record) {
      if (i < s.localPoses.size())
        s.localPoses[i] = pose;
      else
        s.localPoses.push_back(pose);
    } else if (i >= s.localPoses.size() || !(pose == s.localPoses[i])) {
      return false;
    }
  }
  // Drops entries left from a deeper hierarchy.
  if (record) s.localPoses.resize(i);
  // A chain shorter than the recorded one has changed too, even if the poses it has match.
  return i == s.localPoses.size();
}

// Expects a detached collider whose shape and placement are already set. A solid with an owner
// gets no object of its own: it joins the owner's list, and the owner's body is released because
// its set of parts changed. Everything else becomes a standalone object.
void PhysicsSystem::Attach(Collider& collider, Rigidbody* owner) {
  ColliderState& s = collider.state();
  s.owner = owner;
  s.builtAsTrigger = collider.isTrigger();
  s.attached = true;
  if (owner && !collider.isTrigger()) {
    owner->state().solids.push_back(&collider);
    BodyBuilder::Release(*owner, _bullet->world);
    return;
  }
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(s.shape.get());
  object->setUserPointer(&collider);
  object->setUserIndex(kColliderObject);
  object->setFriction(collider.friction());
  object->setRestitution(collider.bounciness());
  // Overlaps are still found, but the solver does not push anything.
  int flags = collider.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  if (owner) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // The step refreshes bounds only for active objects, and this one moves along with its body.
    object->setActivationState(DISABLE_DEACTIVATION);
    object->setWorldTransform(BodyBuilder::ObjectFrame(owner->transform()) * s.placement);
    owner->state().triggers.push_back(&collider);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    // Static objects stay inactive, so the step leaves their bounds alone and SyncCollider must
    // refresh them after a move.
    object->setActivationState(ISLAND_SLEEPING);
    object->setWorldTransform(s.placement);
  }
  object->setCollisionFlags(flags);
  // The object is complete by now: once added, it can be paired and described by the filter.
  _bullet->world.addCollisionObject(object.get());
  s.object = std::move(object);
}

// Undoes Attach but keeps the shape, so the collider can be attached again without a new one.
void PhysicsSystem::Detach(Collider& collider) {
  ColliderState& s = collider.state();
  if (s.object) {
    // The world holds a plain pointer, so the object is removed before it is destroyed.
    _bullet->world.removeCollisionObject(s.object.get());
    s.object.reset();
  }
  if (s.owner) {
    BodyState& body = s.owner->state();
    // Both lists are searched, because the trigger flag may have changed since the collider was
    // attached.
    body.triggers.erase(std::remove(body.triggers.begin(), body.triggers.end(), &collider), body.triggers.end());
    auto solid = std::find(body.solids.begin(), body.solids.end(), &collider);
    if (solid != body.solids.end()) {
      body.solids.erase(solid);
      // The compound still points at this shape: let go of it before the shape can change.
      BodyBuilder::Release(*s.owner, _bullet->world);
    }
  }
  s.owner = nullptr;
  s.attached = false;
}

// Brings one collider up to date with as little work as possible: return if nothing changed,
// return if only the owner moved, move it in place, or detach and attach it again.
void PhysicsSystem::SyncCollider(Collider& collider) {
  ColliderState& s = collider.state();
  const Transform& t = collider.transform();
  const int layer = collider.gameObject().layer();
  const bool ownerValid = OwnerStillValid(collider);
  if (t.version() == s.seenVersion && ownerValid && s.attached && !s.shapeDirty && !s.placementDirty &&
      layer == s.layer && collider.isTrigger() == s.builtAsTrigger)
    return;
  s.seenVersion = t.version();
  if (layer != s.layer) {
    s.layer = layer;
    // The body holds the combined layers of its parts, which SyncBody gathers again.
    if (s.owner) s.owner->state().layersDirty = true;
  }
  // Parts of a moving body: the usual case, and cheap to tell.
  if (ownerValid && s.attached && !s.shapeDirty && !s.placementDirty && collider.isTrigger() == s.builtAsTrigger &&
      OnlyOwnerMoved(collider, false) && SameScale(t.lossyScale(), s.shapeScale))
    return;
  s.placementDirty = false;
  Rigidbody* owner = ownerValid ? s.owner : ResolveOwner(collider);
  const Vec3 scale = t.lossyScale();
  // The scale is built into the shape, so a new scale needs a new shape.
  const bool reshape = s.shapeDirty || !s.shape || !SameScale(scale, s.shapeScale);
  const btTransform placement = Placement(collider, owner, scale);
  if (reshape || owner != s.owner || !s.attached || collider.isTrigger() != s.builtAsTrigger) {
    // Must come before the shape is replaced: the object or the owner's compound still points at
    // the old one.
    Detach(collider);
    if (reshape) {
      s.shape = collider.CreateShape(scale);
      s.shape->setUserPointer(&collider);
      s.shapeScale = scale;
      s.shapeDirty = false;
    }
    s.placement = placement;
    Attach(collider, owner);
    // Remembers the local poses this placement was made from, for the shortcut above.
    OnlyOwnerMoved(collider, true);
    return;
  }
  OnlyOwnerMoved(collider, true);
  if (bullet::NearlyEqual(placement, s.placement)) return;
  s.placement = placement;
  if (!s.object) {
    // A collider without an object of its own is a part of its owner's compound shape.
    HOLM_ASSERT(owner != nullptr, "a compound part has an owning body");
    // Only marked here, so several moved parts cost the body one update in SyncBody.
    owner->state().partsMoved = true;
    return;
  }
  s.object->setWorldTransform(owner ? BodyBuilder::ObjectFrame(owner->transform()) * placement : placement);
  // Needed for static objects, whose bounds the step does not refresh.
  _bullet->world.updateSingleAabb(s.object.get());
}

// Carries a body's triggers along with it. They are objects of their own, so Bullet does not move
// them with the body.
void PhysicsSystem::PlaceAttachedTriggers(Rigidbody& body) {
  BodyState& s = body.state();
  if (s.triggers.empty() || !s.body) return;
  // Bullet's pose is that of the centre of mass and principal axes. Undoing `principal` gives the
  // object's frame, in which placements are stored.
  const btTransform frame = s.body->getWorldTransform() * s.principalInverse;
  for (Collider* c : s.triggers) {
    ColliderState& cs = c->state();
    if (!cs.object) continue;
    cs.object->setWorldTransform(frame * cs.placement);
    // The move is accounted for, so the next sync need not treat it as a change.
    cs.seenVersion = c->transform().version();
  }
}

// Runs after the colliders are synced. Builds or adjusts the Bullet body, takes over poses set by
// the game, then hands over the gathered forces.
void PhysicsSystem::SyncBody(Rigidbody& body) {
  BodyState& s = body.state();
  if (s.rebuild) {
    BodyBuilder::Rebuild(body, _bullet->world);
    PlaceAttachedTriggers(body);
  } else {
    if (s.partsMoved) {
      BodyBuilder::PlaceParts(body);
      // A sleeping body would not get its bounds refreshed by the step.
      _bullet->world.updateSingleAabb(s.body.get());
    }
    if (s.layersDirty) {
      s.layers = 0;
      for (Collider* c : s.parts) s.layers |= Layers::Bit(c->gameObject().layer());
      s.layersDirty = false;
    }
  }
  btRigidBody& rb = *s.body;
  const Transform& t = body.transform();
  // WriteBack records the version after its own write, so a difference means that something else
  // moved the transform.
  if (t.version() != s.seenVersion) {
    // Moved by the game: kinematic bodies follow, dynamic ones are put there.
    const btTransform pose = BodyBuilder::ObjectFrame(t) * s.principal;
    // Bodies are active, so the step refreshes their bounds.
    rb.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation pose and
    // its new pose, so that gap is left open. A dynamic body is simply placed, and woken in case
    // it slept.
    if (!s.builtKinematic) {
      rb.setInterpolationWorldTransform(pose);
      rb.activate(true);
    }
    s.seenVersion = t.version();
    PlaceAttachedTriggers(body);
  }
  if (!s.builtKinematic && (!s.force.isZero() || !s.torque.isZero())) {
    rb.applyCentralForce(s.force);
    rb.applyTorque(s.torque);
  }
  // Cleared for kinematic bodies too, so forces they ignored do not act later if they turn
  // dynamic.
  s.force.setZero();
  s.torque.setZero();
  // Taken before the solver runs, because contacts report the motion before the impact.
  s.stepVelocity = rb.getLinearVelocity();
  s.stepAngularVelocity = rb.getAngularVelocity();
  s.stepCentre = rb.getCenterOfMassPosition();
}

// Colliders go first: they may release a body or mark its parts or layers as changed, and SyncBody
// settles that in the same pass.
void PhysicsSystem::Sync() {
  for (size_t i = 0; i < _colliders.size(); ++i) SyncCollider(*_colliders[i]);
  for (size_t i = 0; i < _bodies.size(); ++i) SyncBody(*_bodies[i]);
}

// Lets queries between steps see moved transforms without advancing the simulation.
void PhysicsSystem::SyncTransforms() { Sync(); }

void PhysicsSystem::WriteBack() {
  for (Rigidbody* body : _bodies) {
    BodyState& s = body->state();
    // Kinematic bodies follow their transforms, not the reverse, and sleeping bodies have not
    // moved.
    if (!s.body || s.builtKinematic || !s.body->isActive()) continue;
    btRigidBody& rb = *s.body;
    if (!bullet::IsFinite(rb.getWorldTransform()) || !bullet::IsFinite(rb.getLinearVelocity()) ||
        !bullet::IsFinite(rb.getAngularVelocity())) {
      Log::Once("physics-nonfinite-" + std::to_string(body->instanceId()),
                "Physics body " + body->gameObject().name + " left the finite world; put back and stopped");
      // Returns to the pose of the last good step at rest. Otherwise the bad values would reach
      // the transform and every later step.
      rb.setWorldTransform(s.lastGood);
      rb.setInterpolationWorldTransform(s.lastGood);
      rb.setLinearVelocity(btVector3(0, 0, 0));
      rb.setAngularVelocity(btVector3(0, 0, 0));
      rb.clearForces();
    }
    // Taken after the check, so a non-finite pose is never stored here.
    s.lastGood = rb.getWorldTransform();
    const btTransform frame = s.lastGood * s.principalInverse;
    Transform& t = body->transform();
    t.SetPositionAndRotation(bullet::FromBt(frame.getOrigin()), bullet::FromBt(frame.getRotation()));
    // Recorded after the write, or the next sync would take this move for one made by the game.
    s.seenVersion = t.version();
    // The solid parts moved with the body and need no new placement.
    for (Collider* c : s.parts) c->state().seenVersion = c->transform().version();
    PlaceAttachedTriggers(*body);
  }
}

void PhysicsSystem::FixedStep(float fixedDeltaTime) {
  // The negated comparison also refuses NaN, which a plain `<= 0` would let through.
  if (!(fixedDeltaTime > 0) || !std::isfinite(fixedDeltaTime)) return;
  const auto t0 = Clock::now();
  Sync();
  // After Sync, so each body exists and has its current pose and velocity when it is swept.
  for (Rigidbody* body : _bodies)
    if (body->collisionDetectionMode() == CollisionDetectionMode::Continuous)
      SweepGuard::Apply(*body, _bullet->world, fixedDeltaTime);
  const auto t1 = Clock::now();
  // One step of exactly the fixed step: no substeps, no interpolation.
  _bullet->world.stepSimulation(fixedDeltaTime, 0);
  const auto t2 = Clock::now();
  // Transforms are written before any message goes out, so handlers see the poses of this step.
  WriteBack();
  const auto t3 = Clock::now();
  _timings.syncMs = MillisecondsBetween(t0, t1);
  _timings.simulateMs = MillisecondsBetween(t1, t2);
  _timings.writeBackMs = MillisecondsBetween(t2, t3);
  // Last, because handlers may add or remove colliders and bodies, which must not happen while the
  // loops above run.
  _contacts->Update(_bullet->dispatcher, _timings);
}

bool PhysicsSystem::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                            LayerMask mask, bool hitTriggers, const Rigidbody* ignore) const {
  const btVector3 from = bullet::ToBt(origin);
  // The direction need not be a unit vector but must have a length. The cap keeps the end point
  // finite: an infinite maxDistance gives a ray of 1,000,000.
  const btVector3 to = from + bullet::ToBt(glm::normalize(direction)) * std::min(maxDistance, 1e6f);
  return PhysicsQueries::Raycast(_bullet->world, from, to, {mask, hitTriggers, ignore}, hit);
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                  LayerMask mask, bool hitTriggers) const {
  const btVector3 from = bullet::ToBt(origin);
  const btVector3 to = from + bullet::ToBt(glm::normalize(direction)) * std::min(maxDistance, 1e6f);
  return PhysicsQueries::RaycastAll(_bullet->world, from, to, {mask, hitTriggers, nullptr});
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                    bool hitTriggers) const {
  // The shape lives on the stack, since the query needs it only during the call.
  btSphereShape sphere(radius);
  return PhysicsQueries::Overlap(_bullet->world, sphere, bullet::Pose(center, Quat(1, 0, 0, 0)),
                                 {mask, hitTriggers, nullptr});
}

std::vector<Collider*> PhysicsSystem::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                                 LayerMask mask, bool hitTriggers) const {
  // Bullet's box takes half sizes too, so the extents go in unchanged.
  btBoxShape box(bullet::ToBt(halfExtents));
  return PhysicsQueries::Overlap(_bullet->world, box, bullet::Pose(center, orientation), {mask, hitTriggers, nullptr});
}

}  // namespace holm
