/*
 * Holds a capsule's measurements and turns them into a volume and a Bullet shape. Setters mark the
 * shape dirty after accepting a value.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include "engine/core/Log.h"

#include "engine/physics/BulletMath.h"

namespace holm {

void CapsuleCollider::SetRadius(float radius) {
  if (!AcceptFinite(radius, "radius")) return;
  _radius = std::abs(radius);
  MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
  if (!AcceptFinite(height, "height")) return;
  _height = std::abs(height);
  MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Log::Warn("CapsuleCollider direction must be 0, 1 or 2, not {}", axis);
    return;
  }
  _direction = axis;
  MarkShapeDirty();
}

float CapsuleCollider::volume() const {
  // A height below two radii leaves no cylinder, just a sphere. Radius 0.5 and height 2 give a
  // cylinder of 1 and a volume of about 1.31.
  const float cylinder = std::max(0.f, _height - 2 * _radius);
  return kPi * _radius * _radius * (cylinder + 4.f / 3.f * _radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale) const {
  const Vec3 s = glm::abs(scale);
  const float along = s[_direction];
  // The cross-section must stay round, so the larger sideways scale wins. Defaults scaled by (1,
  // 3, 2) give radius 1 and cylinder 4, as Bullet's height excludes the caps.
  const float across = std::max(s[(_direction + 1) % 3], s[(_direction + 2) % 3]);
  const float radius = _radius * across;
  const float cylinder = std::max(0.f, _height * along - 2 * radius);
  switch (_direction) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
      return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

}  // namespace holm
