/*
 * Builds the Bullet sphere for a collider from its radius and the object's scale. A changed radius
 * marks the shape dirty.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace holm {

void SphereCollider::SetRadius(float radius) {
  if (!AcceptFinite(radius, "radius")) return;
  _radius = std::abs(radius);
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale) const {
  // Mirrored objects have negative scales, so sizes are compared: (-3, 1, 2) scales the radius by
  // 3.
  const Vec3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(_radius * std::max({s.x, s.y, s.z}));
}

}  // namespace holm
