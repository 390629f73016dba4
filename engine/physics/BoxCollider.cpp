/*
 * Keeps a box's size finite and non-negative, and halves the scaled size because Bullet boxes take
 * half extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"

namespace holm {

void BoxCollider::SetSize(const Vec3& size) {
  if (!AcceptFinite(size, "size")) return;
  _size = glm::abs(size);
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) const {
  return std::make_unique<btBoxShape>(bullet::ToBt(_size * glm::abs(scale) * 0.5f));
}

}  // namespace holm
