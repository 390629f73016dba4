/*
 * Turns Bullet's contact manifolds into enter, stay and exit messages for pairs of colliders.
 * Update runs after a step: Collect rebuilds _fresh and _contacts from the manifolds, Compare
 * merges _fresh with the previous _pairs into _events and swaps the two lists, and Deliver sends
 * the events. Both lists are sorted by instance ids, which the merge and the lookup in
 * MarkAnnounced rely on. Pairs hold raw pointers, so a collider has to go through Remove before it
 * is destroyed; events hold handles, because a message handler may destroy colliders.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <chrono>

#include "engine/physics/BodyState.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/PhysicsStepTimings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {
// Solid pairs count as touching a little before they overlap, so resting contacts stay steady.
constexpr btScalar kTouchDistance = 0.01f;

// Orders pairs by the smaller instance id, then the larger: (1,5) comes before (1,7), and both
// before (2,3).
bool KeyLess(uint64_t lo1, uint64_t hi1, uint64_t lo2, uint64_t hi2) { return lo1 != lo2 ? lo1 < lo2 : hi1 < hi2; }

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool Registered(const Handle<Collider>& c) { return c && c->state().system != nullptr; }

// How fast a collider's point moved into the step: dynamic bodies as they were before the solver
// stopped them, kinematic ones as they moved during it.
Vec3 PointVelocity(Collider& c, const Vec3& point) {
  Rigidbody* body = c.attachedRigidbody();
  if (!body) return Vec3(0);
  const BodyState& s = body->state();
  if (s.builtKinematic) return body->GetPointVelocity(point);
  // Linear velocity plus angular velocity crossed with the arm from the centre. Turning at 2 rad/s
  // about +Y, a point 3 along +X gains (0,0,-6).
  return bullet::FromBt(s.stepVelocity + s.stepAngularVelocity.cross(bullet::ToBt(point) - s.stepCentre));
}
}  // namespace

void ContactTracker::Update(btCollisionDispatcher& dispatcher, PhysicsStepTimings& timings) {
  const auto start = std::chrono::steady_clock::now();
  Collect(dispatcher);
  Compare();
  timings.contactsMs = MillisecondsSince(start);
  timings.pairs = static_cast<int>(_pairs.size());
  timings.events = static_cast<int>(_events.size());
  // A second clock keeps the time spent in message handlers apart from the bookkeeping.
  const auto sending = std::chrono::steady_clock::now();
  Deliver();
  timings.messagesMs = MillisecondsSince(sending);
}

void ContactTracker::Collect(btCollisionDispatcher& dispatcher) {
  _fresh.clear();
  _contacts.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) CollectManifold(*dispatcher.getManifoldByIndexInternal(i));
  std::sort(_fresh.begin(), _fresh.end(), [](const Pair& x, const Pair& y) { return KeyLess(x.lo, x.hi, y.lo, y.hi); });
}

void ContactTracker::CollectManifold(const btPersistentManifold& manifold) {
  const int points = manifold.getNumContacts();
  if (points == 0) return;
  const btCollisionObject* o0 = manifold.getBody0();
  const btCollisionObject* o1 = manifold.getBody1();
  const bool trigger = PairFilter::Describe(o0).trigger || PairFilter::Describe(o1).trigger;
  _points.clear();
  for (int p = 0; p < points; ++p) {
    const btManifoldPoint& point = manifold.getContactPoint(p);
    // A trigger needs real overlap while a solid pair may have a small gap: a point at distance
    // 0.005 counts for solids and is skipped for triggers.
    if (trigger ? point.getDistance() >= 0 : point.getDistance() > kTouchDistance) continue;
    Collider* c0 = PairFilter::ColliderOf(o0, point.m_index0);
    Collider* c1 = PairFilter::ColliderOf(o1, point.m_index1);
    if (c0 && c1 && c0 != c1) _points.push_back({c0, c1, p});
  }
  // Points of different collider pairs can share a manifold, so sorting brings equal pairs
  // together for the loop below. Stability keeps Bullet's point order within a group.
  std::stable_sort(_points.begin(), _points.end(),
                   [](const PointRef& x, const PointRef& y) { return x.c0 != y.c0 ? x.c0 < y.c0 : x.c1 < y.c1; });
  for (size_t start = 0; start < _points.size();) {
    size_t end = start;
    while (end < _points.size() && _points[end].c0 == _points[start].c0 && _points[end].c1 == _points[start].c1) ++end;
    Collider* c0 = _points[start].c0;
    Collider* c1 = _points[start].c1;
    // The lower instance id becomes a, whichever way round Bullet holds the bodies, so a pair
    // keeps the same key from step to step.
    const bool zeroIsA = c0->instanceId() < c1->instanceId();
    Pair pair;
    pair.a = zeroIsA ? c0 : c1;
    pair.b = zeroIsA ? c1 : c0;
    pair.lo = pair.a->instanceId();
    pair.hi = pair.b->instanceId();
    pair.trigger = trigger;
    pair.firstContact = static_cast<uint32_t>(_contacts.size());
    if (!trigger) {
      for (size_t k = start; k < end; ++k) {
        // With ids 9 for c0 and 4 for c1, a is c1, so the normal is negated to point toward a.
        const btManifoldPoint& point = manifold.getContactPoint(_points[k].point);
        // Bullet's normal points from body 1 toward body 0.
        const Vec3 normal = bullet::FromBt(point.m_normalWorldOnB) * (zeroIsA ? 1.f : -1.f);
        const Vec3 at = bullet::FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5));
        _contacts.push_back({at, normal, point.getDistance(), point.getAppliedImpulse()});
      }
    }
    pair.contactCount = static_cast<uint32_t>(_contacts.size()) - pair.firstContact;
    _fresh.push_back(pair);
    start = end;
  }
}

// Walks both sorted lists once. With _pairs (1,2),(1,5) and _fresh (1,5),(3,4) it yields an exit
// for (1,2), a stay for (1,5) and an enter for (3,4).
void ContactTracker::Compare() {
  _events.clear();
  auto event = [this](ContactPhase phase, const Pair& pair) {
    _events.push_back({phase, pair, Handle<Collider>(pair.a), Handle<Collider>(pair.b)});
  };
  size_t i = 0, j = 0;
  while (i < _pairs.size() || j < _fresh.size()) {
    if (j == _fresh.size() || (i < _pairs.size() && KeyLess(_pairs[i].lo, _pairs[i].hi, _fresh[j].lo, _fresh[j].hi))) {
      event(ContactPhase::Exit, _pairs[i++]);
    } else if (i == _pairs.size() || KeyLess(_fresh[j].lo, _fresh[j].hi, _pairs[i].lo, _pairs[i].hi)) {
      event(ContactPhase::Enter, _fresh[j++]);
    } else if (_pairs[i].trigger != _fresh[j].trigger) {
      // The pair switched between trigger and solid while touching: the old kind gets its exit and
      // the new kind an enter, with announced starting again at false.
      event(ContactPhase::Exit, _pairs[i++]);
      event(ContactPhase::Enter, _fresh[j++]);
    } else {
      // Fresh pairs start unannounced, so the flag is carried over before the event copies the
      // pair.
      _fresh[j].announced = _pairs[i++].announced;
      event(ContactPhase::Stay, _fresh[j++]);
    }
  }
  _pairs.swap(_fresh);
  // Exits first, then enters, then stays.
  std::stable_sort(_events.begin(), _events.end(),
                   [](const Event& x, const Event& y) { return (int(x.phase) + 1) % 3 < (int(y.phase) + 1) % 3; });
}

// Stays and exits are held back unless the pair's enter went out. Registration is tested just
// before each send, since an earlier handler may have taken a collider out of the world.
int ContactTracker::Deliver() {
  int calls = 0;
  for (const Event& e : _events) {
    if (e.phase != ContactPhase::Enter && !e.pair.announced) continue;
    if (!Registered(e.a) || !Registered(e.b)) continue;
    calls += Send(e);
    if (e.phase == ContactPhase::Enter) MarkAnnounced(e.pair);
  }
  return calls;
}

int ContactTracker::Send(const Event& e) {
  Collider& a = *e.a;
  Collider& b = *e.b;
  if (e.pair.trigger) {
    int calls = PhysicsMessenger::Trigger(e.phase, a, b);
    // The first handler may have destroyed either collider, so both handles are tested again
    // before the references are reused.
    if (e.a && e.b) calls += PhysicsMessenger::Trigger(e.phase, b, a);
    return calls;
  }
  int calls = SendCollision(e.phase, e.pair, a, b, true);
  if (e.a && e.b) calls += SendCollision(e.phase, e.pair, b, a, false);
  return calls;
}

int ContactTracker::SendCollision(ContactPhase phase, const Pair& pair, Collider& self, Collider& other, bool selfIsA) {
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.gameObject = &other.gameObject();
  // An exit found by Compare holds indices into the earlier step's _contacts, which Collect has
  // already cleared, so exits carry no contact data.
  if (phase != ContactPhase::Exit) {
    const float sign = selfIsA ? 1.f : -1.f;
    collision.contacts.reserve(pair.contactCount);
    for (uint32_t k = 0; k < pair.contactCount; ++k) {
      const ContactRecord& r = _contacts[pair.firstContact + k];
      collision.contacts.push_back({r.point, r.normal * sign, r.separation, &self, &other});
      // Stored normals point toward a, so b's view flips them. Impulses 2 and 3 along (0,1,0) add
      // up to (0,5,0) for a and (0,-5,0) for b.
      collision.impulse += r.normal * sign * r.impulse;
    }
    if (!collision.contacts.empty()) {
      const Vec3& at = collision.contacts.front().point;
      collision.relativeVelocity = PointVelocity(other, at) - PointVelocity(self, at);
    }
  }
  return PhysicsMessenger::Collide(phase, self, collision);
}

// Events hold copies, so the flag must be set on the entry in _pairs for the next Compare to see
// it. The entry may be gone if a handler removed a collider.
void ContactTracker::MarkAnnounced(const Pair& pair) {
  auto it = std::lower_bound(_pairs.begin(), _pairs.end(), pair,
                             [](const Pair& x, const Pair& y) { return KeyLess(x.lo, x.hi, y.lo, y.hi); });
  if (it != _pairs.end() && it->lo == pair.lo && it->hi == pair.hi) it->announced = true;
}

// Ended pairs are copied out and erased before any message goes out, so the next Compare cannot
// report them again. The exits go into a local list, leaving _events alone while Deliver may be
// walking it.
void ContactTracker::Remove(Collider& collider, bool notify) {
  std::vector<Pair> ended;
  auto involves = [&](const Pair& p) { return p.a == &collider || p.b == &collider; };
  for (const Pair& p : _pairs)
    if (involves(p)) ended.push_back(p);
  if (ended.empty()) return;
  _pairs.erase(std::remove_if(_pairs.begin(), _pairs.end(), involves), _pairs.end());
  for (const Pair& p : ended) {
    // The other side may have been resting on this one.
    Collider* other = p.a == &collider ? p.b : p.a;
    if (Rigidbody* body = other->attachedRigidbody()) body->WakeUp();
  }
  if (!notify) return;
  std::vector<Event> exits;
  for (const Pair& p : ended)
    if (p.announced) exits.push_back({ContactPhase::Exit, p, Handle<Collider>(p.a), Handle<Collider>(p.b)});
  // Existence is enough here: Deliver's registration test is left out because one side is on its
  // way out of the world.
  for (const Event& e : exits)
    if (e.a && e.b) Send(e);
}

// Forgets all pairs without sending exits or waking bodies; whatever touches in the next step
// enters anew.
void ContactTracker::Clear() {
  _pairs.clear();
  _fresh.clear();
  _events.clear();
  _contacts.clear();
}

}  // namespace holm
