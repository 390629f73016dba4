#pragma once
// Vector maths in the game's left-handed space: +x right, +y up, +z forward.
// Euler angles are degrees applied Z, then X, then Y; a positive yaw turns +z toward +x.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace holm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.f;
constexpr float kRad2Deg = 180.f / kPi;

namespace Math {

inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};

// Rotation from Euler degrees (Z first, then X, then Y).
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Euler degrees of a rotation, each in [0, 360).
Vec3 ToEuler(const Quat& q);
// Angle in [0, 360).
float Repeat360(float degrees);
// Rotation that turns +z toward `forward` with `up` kept as close as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);
Quat AngleAxis(float degrees, const Vec3& axis);
// Smallest angle between two rotations, in degrees.
float Angle(const Quat& a, const Quat& b);

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);

float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
bool IsFinite(float v);
bool IsFinite(const Vec3& v);
bool IsFinite(const Quat& q);

}  // namespace Math
}  // namespace holm
