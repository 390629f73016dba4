/*
 * Pins down the rotation conventions of the math helpers: the sense of each angle, the order in
 * which they combine and the range in which they are read back. Results are compared either as
 * turned vectors or as the angle between two rotations, since different Euler triples can describe
 * the same rotation.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace holm;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, YawTurnsForwardTowardRight) {
  ExpectNear(Math::Euler(0, 90, 0) * Math::Forward, Math::Right);
  // Positive pitch tips the nose down, positive roll lifts +x toward +y.
  ExpectNear(Math::Euler(90, 0, 0) * Math::Forward, -Math::Up);
  ExpectNear(Math::Euler(0, 0, 90) * Math::Right, Math::Up);
}

TEST(Math, EulerAppliesZThenXThenY) {
  // In a quaternion product the rightmost factor acts first, so the expected value below reads Y *
  // X * Z.
  const Quat q = Math::Euler(30, 40, 50);
  const Quat manual =
      Math::AngleAxis(40, Math::Up) * Math::AngleAxis(30, Math::Right) * Math::AngleAxis(50, Math::Forward);
  EXPECT_LT(Math::Angle(q, manual), 1e-3f);
}

TEST(Math, EulerRoundTripsIntoZeroTo360) {
  // The rows include negative angles and a full turn: -10 must come back as 350, and 360 must come
  // back below 360.
  const Vec3 cases[] = {{0, 0, 0},      {10, 20, 30}, {-10, -20, -30}, {45, 270, 5},
                        {80, 179, 359}, {0, 360, 0},  {-89, 1, 1}};
  for (const Vec3& e : cases) {
    const Vec3 back = Math::ToEuler(Math::Euler(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.f);
      EXPECT_LT(back[i], 360.f);
    }
    EXPECT_LT(Math::Angle(Math::Euler(back), Math::Euler(e)), 1e-2f) << e.x << "," << e.y << "," << e.z;
  }
  ExpectNear(Math::ToEuler(Math::Euler(-10, -20, -30)), {350, 340, 330});
}

TEST(Math, GimbalLockStillRoundTrips) {
  // At a pitch of 90 or -90, yaw and roll turn about the same axis and cannot be told apart, so
  // just the resulting rotation is compared, with a wider tolerance.
  for (float x : {90.f, -90.f}) {
    const Quat q = Math::Euler(x, 30, 20);
    EXPECT_LT(Math::Angle(Math::Euler(Math::ToEuler(q)), q), 0.05f);
  }
}

TEST(Math, LookRotationFacesTheDirection) {
  // Normalised because a rotation keeps length, and the turned forward vector is compared with it
  // directly.
  const Vec3 dir = glm::normalize(Vec3(1, 0.5f, -2));
  ExpectNear(Math::LookRotation(dir) * Math::Forward, dir);
  EXPECT_NEAR((Math::LookRotation(dir) * Math::Right).y, 0.f, 1e-4f);  // stays level
}
