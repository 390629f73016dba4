// Whole stages played headless with the keyboard and a gamepad stick, as a player would.
#include <gtest/gtest.h>

#include "StageDrive.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/stage/GameView.h"

namespace holm::drivetest {
namespace {

constexpr int kSecond = 60;

// Clicks a HUD button where it is drawn; the headless screen is the 1280 x 720 reference canvas.
void Click(const char* name) {
  GameObject* button = GameObject::Find(name);
  if (!button) return;
  const Vec3 at = button->transform().position();
  Input::InjectPointerDown(Input::kMousePointerId, {at.x, at.y});
  Input::InjectPointerUp(Input::kMousePointerId, {at.x, at.y});
}

// The first stage's lesson: brake held, engine started, lever to D, then the accelerator.
void PlayTutorial(StageDrive& drive) {
  const GameView* run = drive.view();
  if (!run || !run->isTutorial()) return;
  if (run->tutorialStep() == 0) {
    drive.Hold(KeyCode::S, true);
    if (drive.frame() % 30 == 0) Click("btnEngine");
    return;
  }
  drive.Hold(KeyCode::S, false);
  if (drive.frame() % 30 == 0) drive.Tap(KeyCode::Alpha4);
  drive.Hold(KeyCode::W, true);
}

}  // namespace

TEST(StageRun, TheFirstStageIsWonByDrivingToTheGoal) {
  StageDrive drive(1);
  const RunOutcome outcome = drive.Run(120 * kSecond, [](StageDrive& d) {
    PlayTutorial(d);
    if (!d.playing()) return;
    d.SteerAlongRoad(2.7f);
    d.Cruise(40);
  });
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.remainMissions, 0);
  EXPECT_EQ(outcome.crashes, 0);
}

}  // namespace holm::drivetest
