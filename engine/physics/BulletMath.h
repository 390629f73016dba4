/*
 * Copies vectors and rotations component by component between the two libraries, and tests Bullet
 * poses for finite values and near equality.
 */
#pragma once
// Conversions between the game's maths types and Bullet's. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace holm::bullet {

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
// Quat's constructor takes w first, while Bullet's takes it last.
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vec3& position, const Quat& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}
inline bool IsFinite(const btVector3& v) {
  return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}
inline bool IsFinite(const btTransform& t) {
  const btQuaternion q = t.getRotation();
  return IsFinite(t.getOrigin()) && std::isfinite(q.x()) && std::isfinite(q.y()) && std::isfinite(q.z()) &&
         std::isfinite(q.w());
}
// The tolerance is a distance for origins, but for rotations it bounds one minus the cosine of
// half the angle between them.
inline bool NearlyEqual(const btTransform& a, const btTransform& b, btScalar tolerance = btScalar(1e-5)) {
  if ((a.getOrigin() - b.getOrigin()).length2() > tolerance * tolerance) return false;
  const btQuaternion qa = a.getRotation(), qb = b.getRotation();
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  return std::abs(std::abs(qa.dot(qb)) - 1) < tolerance;
}

}  // namespace holm::bullet
