/*
 * Static front for physics settings and queries. Gravity is kept here and layer rules in
 * CollisionMatrix, so both can be set while no PhysicsSystem is running. Queries check their
 * arguments and then pass them to the current system; with no system or with refused input they
 * report no hits. ApplySettings reads a JSON table and goes through the same gravity setter and
 * layer matrix.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsSystem.h"

namespace holm {

namespace {
// A function-local static is initialised on first use, so gravity can be read from other static
// initialisers.
Vec3& Gravity() {
  static Vec3 gravity(0, -9.81f, 0);
  return gravity;
}

// The direction need not be unit length, just longer than 1e-6. An infinite maxDistance passes;
// NaN, zero and negative ones do not.
bool ValidRay(const Vec3& origin, const Vec3& direction, float maxDistance) {
  if (Math::IsFinite(origin) && Math::IsFinite(direction) && !std::isnan(maxDistance) &&
      glm::length(direction) > 1e-6f && maxDistance > 0)
    return true;
  Log::Once("physics-bad-ray", "Physics query with a non-finite or empty ray refused");
  return false;
}

// A layer name, or -2 for "*" (every layer), or -1 when unknown.
int LayerOf(const nlohmann::json& entry) {
  // Whole numbers are taken as layer indices. A fractional number such as 2.5 is neither integer
  // nor string and gives -1.
  if (entry.is_number_integer()) {
    const int layer = entry.get<int>();
    return layer >= 0 && layer < Layers::kCount ? layer : -1;
  }
  if (!entry.is_string()) return -1;
  const std::string name = entry.get<std::string>();
  return name == "*" ? -2 : Layers::NameToLayer(name);
}

// -2 matches every layer: CutPair(3, -2) cuts layer 3 from all layers, itself included.
void CutPair(int a, int b) {
  for (int x = 0; x < Layers::kCount; ++x)
    for (int y = 0; y < Layers::kCount; ++y)
      if ((a == -2 || a == x) && (b == -2 || b == y)) CollisionMatrix::SetCollides(x, y, false);
}
}  // namespace

Vec3 Physics::gravity() { return Gravity(); }

void Physics::SetGravity(const Vec3& gravity) {
  if (!Math::IsFinite(gravity)) {
    Log::Once("physics-bad-gravity", "Non-finite gravity refused");
    return;
  }
  // Stored before the system is looked up, so gravity() returns the new value even when nothing is
  // running.
  Gravity() = gravity;
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->ApplyGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  CollisionMatrix::SetCollides(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return !CollisionMatrix::Collides(layerA, layerB); }

LayerMask Physics::GetLayerCollisionMask(int layer) { return CollisionMatrix::MaskFor(layer); }

void Physics::ResetLayerCollisions() { CollisionMatrix::Reset(); }

// Gravity is applied first, so it stays changed even if the layer list is then rejected. A missing
// key leaves that setting as it was.
bool Physics::ApplySettings(const nlohmann::json& table) {
  if (!table.is_object()) {
    Log::Warn("Physics settings: the table is not an object");
    return false;
  }
  bool clean = true;
  if (table.contains("gravity")) {
    const auto& g = table["gravity"];
    if (g.is_array() && g.size() == 3 && g[0].is_number() && g[1].is_number() && g[2].is_number()) {
      SetGravity(Vec3(g[0].get<float>(), g[1].get<float>(), g[2].get<float>()));
    } else {
      Log::Warn("Physics settings: gravity must be three numbers");
      clean = false;
    }
  }
  if (table.contains("ignoreLayerCollisions")) {
    const auto& pairs = table["ignoreLayerCollisions"];
    if (!pairs.is_array()) {
      Log::Warn("Physics settings: ignoreLayerCollisions must be a list of layer pairs");
      return false;
    }
    // The list replaces earlier cuts instead of adding to them; an empty list makes all layers
    // touch.
    CollisionMatrix::AllowAll();
    for (const auto& pair : pairs) {
      // An entry that is not a two-element array gives -1 on both sides and is skipped like an
      // unknown layer.
      const int a = pair.is_array() && pair.size() == 2 ? LayerOf(pair[0]) : -1;
      const int b = pair.is_array() && pair.size() == 2 ? LayerOf(pair[1]) : -1;
      if (a == -1 || b == -1) {
        Log::Warn("Physics settings: skipped layer pair {}", pair.dump());
        clean = false;
        continue;
      }
      CutPair(a, b);
    }
  }
  return clean;
}

// On refusal `hit` is left untouched, so callers should read it after a true result.
bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      LayerMask layerMask, bool hitTriggers, const Rigidbody* ignore) {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system || !ValidRay(origin, direction, maxDistance)) return false;
  return system->Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers, ignore);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask,
                      bool hitTriggers) {
  RaycastHit hit;
  return Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            LayerMask layerMask, bool hitTriggers) {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system || !ValidRay(origin, direction, maxDistance)) return {};
  return system->RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layerMask, bool hitTriggers) {
  PhysicsSystem* system = PhysicsSystem::Current();
  // Written as !(radius >= 0) so that NaN is refused along with negative values; zero is accepted.
  // Unlike bad rays, bad overlap arguments are refused without a log entry.
  if (!system || !Math::IsFinite(center) || !(radius >= 0) || !std::isfinite(radius)) return {};
  return system->OverlapSphere(center, radius, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                           LayerMask layerMask, bool hitTriggers) {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (!system || !Math::IsFinite(center) || !Math::IsFinite(halfExtents) || !Math::IsFinite(orientation)) return {};
  // Negative half extents are mirrored, (-1,2,3) becoming (1,2,3), and the orientation is brought
  // to unit length, so a scaled quaternion still describes the same rotation.
  return system->OverlapBox(center, glm::abs(halfExtents), glm::normalize(orientation), layerMask, hitTriggers);
}

void Physics::SyncTransforms() {
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->SyncTransforms();
}

}  // namespace holm
