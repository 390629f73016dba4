#pragma once
// Physics settings and queries of the running physics world (PhysicsSystem::Current()).
// Queries see the world as of the last physics step or the last SyncTransforms().
#include <nlohmann/json.hpp>

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace holm {

class Collider;
class Rigidbody;

class Physics {
 public:
  // Every layer but "Ignore Raycast".
  static constexpr LayerMask kDefaultRaycastLayers = ~(1u << 2);

  static Vec3 gravity();
  static void SetGravity(const Vec3& gravity);

  // Layer pairs that pass through each other. Layers are 0..31; others are ignored.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // Layers that touch `layer`: the mask a query made on behalf of that layer should use.
  static LayerMask GetLayerCollisionMask(int layer);
  // Back to the game's defaults.
  static void ResetLayerCollisions();
  // Applies a settings table:
  //   { "gravity": [0, -9.81, 0],
  //     "ignoreLayerCollisions": [["Ghost", "*"], ["HitEndObject", "Player"]] }
  // With "ignoreLayerCollisions" the matrix starts from "everything touches" and the listed pairs
  // are cut ("*" is every layer). Unknown layers and malformed entries are logged and skipped;
  // returns false when anything was skipped.
  static bool ApplySettings(const nlohmann::json& table);

  // The nearest hit along the ray within maxDistance. `ignore` leaves one body's colliders out.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      LayerMask layerMask = kDefaultRaycastLayers, bool hitTriggers = false,
                      const Rigidbody* ignore = nullptr);
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      LayerMask layerMask = kDefaultRaycastLayers, bool hitTriggers = false);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask layerMask = kDefaultRaycastLayers, bool hitTriggers = false);
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask layerMask = kAllLayers,
                                              bool hitTriggers = false);
  static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& orientation = Quat(1, 0, 0, 0), LayerMask layerMask = kAllLayers,
                                           bool hitTriggers = false);

  static void SyncTransforms();
};

}  // namespace holm
