#pragma once
// The physics world, stepped once per fixed step by the frame loop: kinematic bodies and moved
// colliders are synced from their transforms, the world steps once by exactly the fixed step,
// dynamic bodies write their poses back, then trigger and collision messages go out.
#include <memory>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsStepTimings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace holm {

class Engine;
class Collider;
class Rigidbody;
class ContactTracker;
struct BulletWorld;

class PhysicsSystem : public EngineSystem {
 public:
  PhysicsSystem();
  // Adds itself to `engine` and takes itself out again when destroyed (so it must go first).
  explicit PhysicsSystem(Engine& engine);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  // The most recently made system that still exists; components join it when enabled.
  static PhysicsSystem* Current();

  void FixedStep(float fixedDeltaTime) override;
  // Brings the world in line with the scene now (queries otherwise see the last step).
  void SyncTransforms();

  const PhysicsStepTimings& lastTimings() const { return _timings; }
  int colliderCount() const { return static_cast<int>(_colliders.size()); }
  int bodyCount() const { return static_cast<int>(_bodies.size()); }

  // Called by the components.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void ApplyGravity(const Vec3& gravity);

  // Queries, used through Physics.
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit, LayerMask mask,
               bool hitTriggers, const Rigidbody* ignore) const;
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                                     bool hitTriggers) const;
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask, bool hitTriggers) const;
  std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                    LayerMask mask, bool hitTriggers) const;

 private:
  void AdoptExistingComponents();
  void Sync();
  void SyncCollider(Collider& collider);
  void SyncBody(Rigidbody& body);
  void WriteBack();
  void PlaceAttachedTriggers(Rigidbody& body);
  Rigidbody* ResolveOwner(Collider& collider);
  bool OwnerStillValid(Collider& collider) const;
  // True when the collider's transforms below its owner are as they were when it was placed.
  bool OnlyOwnerMoved(Collider& collider, bool record) const;
  void Attach(Collider& collider, Rigidbody* owner);
  void Detach(Collider& collider);
  void ReleaseAll();

  std::unique_ptr<BulletWorld> _bullet;
  std::unique_ptr<ContactTracker> _contacts;
  std::vector<Collider*> _colliders;
  std::vector<Rigidbody*> _bodies;
  // Bumped whenever a body joins or leaves, so colliders look for their owner again.
  uint64_t _bodyEpoch = 1;
  Engine* _engine = nullptr;
  PhysicsStepTimings _timings;
};

}  // namespace holm
