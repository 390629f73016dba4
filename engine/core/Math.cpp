/*
 * Converts between Euler angles, quaternions and matrices and provides small scalar helpers. Euler
 * and ToEuler are a pair built on the same product, Ry * Rx * Rz, so changing the order in one
 * means changing the other.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace holm::Math {

Quat Euler(const Vec3& degrees) {
  const Vec3 r = degrees * kDeg2Rad;
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return qy * qx * qz;
}

float Repeat360(float degrees) {
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative plus 360 can
  // round to exactly 360, which the second test brings back to 0.
  float d = std::fmod(degrees, 360.f);
  if (d < 0) d += 360.f;
  if (d >= 360.f) d -= 360.f;
  // Round-off just below zero would read back as 359.99...
  if (d > 359.9995f) d = 0.f;
  return d;
}

Vec3 ToEuler(const Quat& qIn) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // glm is column-major: m[col][row]. R = Ry * Rx * Rz.
  const float m12 = m[2][1];
  // The element equals -sin(x). Rounding can push it just past 1, where asin would return NaN.
  const float sx = std::clamp(-m12, -1.f, 1.f);
  float x, y, z;
  // True up to a pitch of about 89.2 degrees; beyond that the atan2 arguments get too small to
  // trust.
  if (std::abs(sx) < 0.9999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: roll folds into yaw.
    x = sx > 0 ? kPi / 2 : -kPi / 2;
    // Yaw and roll now turn about the same axis, so only their combination can be found; it all
    // goes to yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Repeat360(x * kRad2Deg), Repeat360(y * kRad2Deg), Repeat360(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
  Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // The cross product vanishes when `up` is parallel to `forward`, so +z stands in, and then +x if
  // `forward` lies along z as well.
  if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
  if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis)); }

float Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence abs; min keeps rounding from taking acos out of its
  // range. A dot of 0.7071 gives 2 * 45 = 90 degrees.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  return 2.f * std::acos(d) * kRad2Deg;
}

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns equals rotation times scale, so a point is scaled first, then rotated,
  // then moved.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1);
  return m;
}

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// An empty range gives 0 rather than a division by zero.
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
float MoveTowards(float current, float target, float maxDelta) {
  // Landing on the target prevents overshoot: from 9 toward 10 with a step of 3 gives 10, not 12.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
bool IsFinite(float v) { return std::isfinite(v); }
bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const Quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace holm::Math
