// The main camera's follower: the smooth chase closes the gap at a rate set by real seconds, the
// driver's seat copies at once, and a switched-off follower leaves the camera to others.
#include <cmath>

#include "tests/game/camera/CameraFixture.h"

namespace holm::cameratest {
namespace {

// Measures how the main camera approaches its target in the smooth, immediate and switched-off
// states. SetUp selects type 1 through the control button and records the camera's pose, which the
// tests use as the starting point or as proof that nothing moved. Progress is judged by the
// distance left to the target, and by the angle left where rotation matters.
class FollowerTest : public CameraTest {
 protected:
  void SetUp() override {
    BuildScene();
    control->type = 1;
    control->SetCamera();
    start = mainCamera->transform().position();
    startRotation = mainCamera->transform().rotation();
  }
  float Gap() const { return glm::length(target->transform().position() - mainCamera->transform().position()); }
  Vec3 start;
  Quat startRotation;
};

// Rotation angle in radians, from w = cos(angle / 2); w = 0.9659 gives about 0.524, or 30 degrees.
// The absolute value makes q and -q, the same rotation, agree, and the cap at 1 keeps rounding
// from making acos return NaN.
float AngleOf(const Quat& q) { return 2 * std::acos(std::min(1.f, std::abs(q.w))); }

TEST_F(FollowerTest, SmoothChaseClosesAllButAHundredThousandthInOneSecondAtAnyFrameRate) {
  for (int fps : {30, 60, 144}) {
    SCOPED_TRACE(fps);
    mainCamera->transform().SetPositionAndRotation(start, startRotation);
    // The pose and delayTime are both put back, so one frame rate inherits nothing from the one
    // before.
    tracking->delayTime = 0;
    const float gap = Gap();
    const float angleGap = AngleOf(target->transform().rotation() * glm::inverse(startRotation));
    ASSERT_GT(gap, 5.f);
    Frames(fps, 1.f / fps);
    EXPECT_LE(Gap(), gap * 1e-5f);
    EXPECT_GT(Gap(), 0.f) << "a smooth chase is not a copy";
    ASSERT_GT(angleGap, 0.1f);
    // Float quaternions read back no finer than about a milliradian.
    EXPECT_LE(AngleOf(target->transform().rotation() * glm::inverse(mainCamera->transform().rotation())), 1e-3f);
  }
}

TEST_F(FollowerTest, OneFrameAtSixtyClosesAboutASixthOfTheGap) {
  const float gap = Gap();
  Frame(1 / 60.f);
  // 1 - 0.00001^(1/60), then 16 carry steps of 0.0002 each.
  const float left = std::pow(0.00001f, 1 / 60.f) * std::pow(1 - 0.0002f, 16.f);
  // 0.8254 * 0.9968 is about 0.8228. Leaving out the carry steps would miss by 0.0026, well
  // outside the tolerance.
  EXPECT_NEAR(Gap() / gap, left, 1e-4f);
}

TEST_F(FollowerTest, DriversSeatCopiesTheTargetInOneFrame) {
  control->ChangeCameraStatus();
  control->ChangeCameraStatus();  // 1 -> 3
  ASSERT_TRUE(tracking->isImmidiatly());
  Frame();
  EXPECT_TRUE(Near(mainCamera->transform().position(), target->transform().position(), 1e-5f));
  EXPECT_NEAR(std::abs(glm::dot(mainCamera->transform().rotation(), target->transform().rotation())), 1, 1e-6f);
}

TEST_F(FollowerTest, JumpToTargetCopiesWithoutWaitingForAFrame) {
  control->JumpToTarget();
  EXPECT_TRUE(Near(mainCamera->transform().position(), target->transform().position(), 1e-5f));
}

TEST_F(FollowerTest, SwitchedOffTheCameraStaysWhereTheEndViewPutsIt) {
  control->SetFollow(false);
  Frames(30);
  EXPECT_TRUE(Near(mainCamera->transform().position(), start));
  control->SetFollow(true);
  Frames(60);
  // One second leaves 0.00001 of the gap, so this bound holds for gaps up to 100.
  EXPECT_LE(Gap(), 1e-3f);
}

TEST_F(FollowerTest, FrozenTimeHoldsTheSmoothChase) {
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_TRUE(Near(mainCamera->transform().position(), start));
}

}  // namespace
}  // namespace holm::cameratest
