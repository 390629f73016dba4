#pragma once
// Trigger and collision bookkeeping: after each step, finds the touching collider pairs, compares
// them with the previous step's and sends enter, stay and exit messages. One pair per collider, so
// a body's several parts enter a trigger one by one. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsMessenger.h"
#include "engine/scene/Object.h"

namespace holm {

class Collider;
struct Collision;
struct PhysicsStepTimings;

class ContactTracker {
 public:
  // Bookkeeping and messages for the step just taken.
  void Update(btCollisionDispatcher& dispatcher, PhysicsStepTimings& timings);
  // The collider leaves the world: its pairs end now, with exit messages when `notify` is set.
  void Remove(Collider& collider, bool notify);
  void Clear();

 private:
  struct Pair {
    uint64_t lo = 0, hi = 0;  // instance ids, a's first
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    bool announced = false;  // its enter message went out
    uint32_t firstContact = 0, contactCount = 0;
  };
  struct ContactRecord {
    Vec3 point{0};
    Vec3 normal{0};  // toward a
    float separation = 0;
    float impulse = 0;
  };
  struct PointRef {
    Collider* c0;
    Collider* c1;
    int point;
  };
  struct Event {
    ContactPhase phase;
    Pair pair;
    Handle<Collider> a, b;
  };

  void Collect(btCollisionDispatcher& dispatcher);
  void CollectManifold(const btPersistentManifold& manifold);
  void Compare();
  int Deliver();
  int Send(const Event& event);
  int SendCollision(ContactPhase phase, const Pair& pair, Collider& self, Collider& other, bool selfIsA);
  void MarkAnnounced(const Pair& pair);

  std::vector<Pair> _pairs;
  std::vector<Pair> _fresh;
  std::vector<ContactRecord> _contacts;
  std::vector<PointRef> _points;
  std::vector<Event> _events;
};

}  // namespace holm
