/*
 * Decides which objects and compound parts may collide, and maps Bullet objects back to colliders
 * and bodies. Describe reduces an object to a PairSide and Allowed judges two of them. The
 * broadphase asks through needBroadphaseCollision, and NearCallback asks again during the narrow
 * phase. Inside compounds, the callbacks set by InstallShapeCallbacks check layers part by part.
 * All of it depends on the user index matching the type behind the user pointer.
 */
#include "engine/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/BodyState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {
const Collider* ColliderOfShape(const btCollisionShape* shape) {
  return shape ? static_cast<const Collider*>(shape->getUserPointer()) : nullptr;
}

// Shapes without a collider in their user pointer are let through, as there is no layer to judge
// them by.
bool ShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
  const Collider* ca = ColliderOfShape(a);
  const Collider* cb = ColliderOfShape(b);
  if (!ca || !cb) return true;
  return CollisionMatrix::Collides(ca->gameObject().layer(), cb->gameObject().layer());
}

// Averages where Bullet by default multiplies: frictions 0.4 and 0.8 give 0.6 rather than 0.32.
btScalar AverageCombine(const btCollisionObject* a, const btCollisionObject* b, bool friction) {
  return friction ? (a->getFriction() + b->getFriction()) / 2 : (a->getRestitution() + b->getRestitution()) / 2;
}
}  // namespace

// Uses the state the collider or body was built with. An untagged object keeps the defaults, with
// no layers and no body.
PairSide PairFilter::Describe(const btCollisionObject* object) {
  PairSide side;
  if (object->getUserIndex() == kColliderObject) {
    const auto* c = static_cast<const Collider*>(object->getUserPointer());
    const ColliderState& s = c->state();
    side.layers = Layers::Bit(c->gameObject().layer());
    side.trigger = s.builtAsTrigger;
    side.body = s.owner;
    side.dynamic = s.owner && !s.owner->state().builtKinematic;
  } else if (object->getUserIndex() == kBodyObject) {
    const auto* rb = static_cast<const Rigidbody*>(object->getUserPointer());
    side.layers = rb->state().layers;
    side.body = rb;
    side.dynamic = !rb->state().builtKinematic;
  }
  return side;
}

bool PairFilter::Allowed(const PairSide& a, const PairSide& b) {
  if (!a.body && !b.body) return false;  // static geometry never meets itself
  if (a.body == b.body) return false;    // parts of one body
  // Two kinematic bodies stop here, but a kinematic body and a static trigger go on to the layer
  // check.
  if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
  return CollisionMatrix::Touches(a.layers, b.layers);
}

bool PairFilter::Allowed(const btCollisionObject* a, const btCollisionObject* b) {
  return Allowed(Describe(a), Describe(b));
}

// A standalone collider answers for any index. For a body, parts must be in the order of the
// compound's children; an index out of range, such as Bullet's -1, still resolves when there is a
// single part, and otherwise gives null, which callers must handle.
Collider* PairFilter::ColliderOf(const btCollisionObject* object, int partIndex) {
  if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto& parts = static_cast<const Rigidbody*>(object->getUserPointer())->state().parts;
  if (partIndex >= 0 && partIndex < static_cast<int>(parts.size())) return parts[partIndex];
  return parts.size() == 1 ? parts.front() : nullptr;
}

// Null for static colliders as well as untagged objects.
Rigidbody* PairFilter::BodyOf(const btCollisionObject* object) {
  if (object->getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(object->getUserPointer());
  if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer())->state().owner;
  return nullptr;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  // Query objects (sweeps, overlap tests) carry no tag and are filtered by their own callbacks.
  if (a->getUserIndex() == -1 || b->getUserIndex() == -1) return true;
  return Allowed(a, b);
}

void PairFilter::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!Allowed(a, b)) {
    // A pair that may no longer touch drops its contacts (compound pairs keep theirs out of reach
    // of getAllContactManifolds, so the whole algorithm goes).
    if (pair.m_algorithm) {
      // Bullet places algorithms in memory owned by the dispatcher, so the destructor is called by
      // hand before the memory goes back. The null pointer makes the default callback create a new
      // algorithm if the pair is allowed again.
      pair.m_algorithm->~btCollisionAlgorithm();
      dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
      pair.m_algorithm = nullptr;
    }
    return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// These are Bullet globals, so they apply to every world in the process.
void PairFilter::InstallShapeCallbacks() {
  gCompoundChildShapePairCallback = ShapesMayTouch;
  gCompoundCompoundChildShapePairCallback = ShapesMayTouch;
  gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return AverageCombine(a, b, true);
  };
  gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return AverageCombine(a, b, false);
  };
}

}  // namespace holm
