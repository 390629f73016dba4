// The end-of-run view: the main camera circles the stopped car on real time while the hint blinks,
// and closing the view stops the orbit and calls "exit" once.
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"
#include "game/vehicle/camera/CameraMovePopup.h"
#include "tests/game/camera/CameraFixture.h"

namespace holm::cameratest {
namespace {

class CameraMovePopupTest : public CameraTest {
 protected:
  // Repeats the end of a run in order: scene, follower off, time frozen, then the view. With the
  // time scale at 0, whatever still moves in these tests runs on real time.
  void SetUp() override {
    BuildScene();
    control->SetFollow(false);  // the run's end switches the follower off first
    Time::SetTimeScale(0);      // and freezes the run
    popup = dynamic_cast<CameraMovePopup*>(
        UIManager::Instance()->Show("CameraMovePopup", Options().Set("exit", LambdaFunc([this] { ++exits; }))));
    // A fatal failure in SetUp skips the test body, so the tests can use popup without checking
    // it.
    ASSERT_NE(popup, nullptr);
  }
  // Expected point on a sphere of radius 20 around the car, 60 degrees up: 17.32 above it and 10
  // away horizontally. The angle starts at -45 degrees and grows by 0.25 rad per second, a full
  // turn in about 25 s. World axes are used, so the car's own heading plays no part.
  Vec3 OrbitPosition(float seconds) const {
    const float xRot = -kPi / 4 + 0.25f * seconds, yRot = kPi / 3;
    return car->transform().position() +
           Vec3(std::cos(xRot) * std::cos(yRot), std::sin(yRot), std::sin(xRot) * std::cos(yRot)) * 20.f;
  }
  ui::Image* Hint() const {
    return popup->transform().Find("imgBg/imgTouchScreen")->gameObject().GetComponent<ui::Image>();
  }

  CameraMovePopup* popup = nullptr;
  int exits = 0;
};

TEST_F(CameraMovePopupTest, CameraCirclesTheCarOnRealTimeLookingAtIt) {
  int elapsed = 0;
  for (int seconds : {1, 3, 10}) {
    SCOPED_TRACE(seconds);
    // Runs only the time still lacking: 60, 120 and 420 frames bring the total to 1, 3 and 10
    // seconds.
    Frames(60 * (seconds - elapsed));
    elapsed = seconds;
    const Transform& camera = mainCamera->transform();
    // A wider tolerance than the default, to allow for rounding over up to 600 frames.
    EXPECT_TRUE(Near(camera.position(), OrbitPosition(seconds), 2e-3f))
        << camera.position().x << ", " << camera.position().y << ", " << camera.position().z;
    EXPECT_NEAR(glm::dot(camera.forward(), glm::normalize(car->transform().position() - camera.position())), 1, 1e-5f);
  }
}

TEST_F(CameraMovePopupTest, HintIsCyanAndBlinksOnRealTime) {
  ui::Image* hint = Hint();
  Frames(1);
  EXPECT_NEAR(hint->color().r, 0, 1e-6f);
  EXPECT_NEAR(hint->color().g, 1, 1e-6f);
  EXPECT_NEAR(hint->color().b, 1, 1e-6f);
  // With the single frame above this makes 30 frames. The later checks fall at 60 and 90, so one
  // blink lasts a second.
  Frames(29);  // 0.5 s: faded out
  EXPECT_LT(hint->color().a, 0.1f);
  Frames(30);  // 1 s: back
  EXPECT_GT(hint->color().a, 0.9f);
  Frames(30);  // and again
  EXPECT_LT(hint->color().a, 0.1f);
}

TEST_F(CameraMovePopupTest, ClosingStopsTheOrbitHidesTheViewAndCallsExitOnce) {
  const struct {
    const char* how;
    bool backKey;
  } kCases[] = {{"button", false}, {"back key", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    // The first case uses the view from SetUp, which it closes; the second therefore shows it
    // again and restarts the count.
    if (!UIManager::Instance()->IsTopView("CameraMovePopup")) {
      exits = 0;
      popup = dynamic_cast<CameraMovePopup*>(
          UIManager::Instance()->Show("CameraMovePopup", Options().Set("exit", LambdaFunc([this] { ++exits; }))));
      ASSERT_NE(popup, nullptr);
    }
    Frames(30);
    if (c.backKey)
      popup->BackKeyAction();
    else
      popup->transform().Find("imgBg/btnClose")->gameObject().GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(popup->isOrbiting());
    EXPECT_FALSE(popup->gameObject().activeSelf());
    const Vec3 stopped = mainCamera->transform().position();
    // Half a second of orbit would carry the camera about 1.25 units along its circle, far beyond
    // the tolerance of Near.
    Frames(30);
    EXPECT_TRUE(Near(mainCamera->transform().position(), stopped));
    popup->BackKeyAction();  // a hidden view no longer answers
    EXPECT_EQ(exits, 1);
  }
}

TEST_F(CameraMovePopupTest, TheCommentSaysHowTheRunEnded) {
  // This pointer is read again after the view was hidden and shown, so the test relies on Show
  // reusing the same object.
  const ui::Text* comment = popup->transform().Find("imgBg/lblComment")->gameObject().GetComponent<ui::Text>();
  const std::string fromTemplate = comment->text();
  UIManager::Instance()->Hide("CameraMovePopup");
  popup = dynamic_cast<CameraMovePopup*>(
      UIManager::Instance()->Show("CameraMovePopup", Options().Set("comment", std::string("Time is up!"))));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(comment->text(), "Time is up!");
  EXPECT_NE(fromTemplate, "Time is up!");
}

TEST_F(CameraMovePopupTest, LockedButtonsIgnoreTheClose) {
  // The lock has to stop both ways of closing, so the button and the back key are each tried
  // before the checks.
  popup->SetLockButton(true);
  popup->transform().Find("imgBg/btnClose")->gameObject().GetComponent<ui::Button>()->onClick.Invoke();
  popup->BackKeyAction();
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(popup->isOrbiting());
}

}  // namespace
}  // namespace holm::cameratest
