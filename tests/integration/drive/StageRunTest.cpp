// Whole stages played headless with the keyboard and a gamepad stick, as a player would.
#include <gtest/gtest.h>

#include <cmath>

#include "StageDrive.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/progress/MainManager.h"
#include "game/screens/GameResultPopup.h"
#include "game/screens/ShopPopup.h"
#include "game/stage/GameView.h"
#include "game/stage/MapTool.h"
#include "game/ui/UIManager.h"
#include "game/vehicle/camera/CameraMovePopup.h"
#include "game/world/LaneMObject.h"
#include "game/world/TrafficLightObject.h"

namespace holm::drivetest {
namespace {

// Frames in a second of game time, as Run counts frames of 1/60 s: 120 * kSecond is 7200 frames.
constexpr int kSecond = 60;

// Clicks a HUD button where it is drawn; the headless screen is the 1280 x 720 reference canvas.
void Click(const char* name) {
  GameObject* button = GameObject::Find(name);
  // A button that is not in the scene makes the click do nothing, so callers simply try again
  // later.
  if (!button) return;
  const Vec3 at = button->transform().position();
  Input::InjectPointerDown(Input::kMousePointerId, {at.x, at.y});
  Input::InjectPointerUp(Input::kMousePointerId, {at.x, at.y});
}

// The first stage's lesson: brake held, engine started, lever to D, then the accelerator.
void PlayTutorial(StageDrive& drive) {
  const GameView* run = drive.view();
  if (!run || !run->isTutorial()) return;
  // Step 0 lasts until the engine runs. The click is repeated on every 30th frame because the
  // button may not be there at the first try.
  if (run->tutorialStep() == 0) {
    drive.Hold(KeyCode::S, true);
    if (drive.frame() % 30 == 0) Click("btnEngine");
    return;
  }
  drive.Hold(KeyCode::S, false);
  if (drive.frame() % 30 == 0) drive.Tap(KeyCode::Alpha4);
  // W stays down after the lesson, until the stage's own script changes it through Cruise or Hold.
  drive.Hold(KeyCode::W, true);
}

// Centre of lane n, right of the road's reference line.
float LaneOffset(int lane) { return 4.f * lane - 1.3f; }

// PlayTutorial returns at once when there is no lesson, so this serves stages with and without
// one. The script is called only while the run's clock counts.
RunOutcome DriveStage(int stage, int seconds, const std::function<void(StageDrive&)>& script) {
  StageDrive drive(stage);
  return drive.Run(seconds * kSecond, [&script](StageDrive& d) {
    PlayTutorial(d);
    if (!d.playing()) return;
    script(d);
  });
}

// A run that used up its frames without ending is neither lost nor won, so a stuck car fails both
// kinds of test.
bool Lost(const RunOutcome& outcome) { return outcome.ended && outcome.remainMissions > 0; }
bool Won(const RunOutcome& outcome) { return outcome.ended && outcome.remainMissions == 0; }

// Road distance of the stage's traffic light.
float LightDistance(const TrafficLightObject& light, StageDrive& drive) {
  return drive.RoadDistanceOf(light.transform().position());
}

}  // namespace

TEST(StageRun, TheFirstStageIsWonByDrivingToTheGoal) {
  StageDrive drive(1);
  const RunOutcome outcome = drive.Run(120 * kSecond, [](StageDrive& d) {
    PlayTutorial(d);
    if (!d.playing()) return;
    // The same offset as LaneOffset(1): 4 * 1 - 1.3 = 2.7.
    d.SteerAlongRoad(2.7f);
    d.Cruise(40);
  });
  EXPECT_TRUE(Won(outcome));
  EXPECT_EQ(outcome.crashes, 0);
}

TEST(StageRun, RunningTheRedLightEndsTheRun) {
  TrafficLightColor lastSeen = TrafficLightColor::Green;
  float lastAhead = 0;
  const RunOutcome outcome = DriveStage(3, 60, [&](StageDrive& d) {
    d.SteerAlongRoad(LaneOffset(1));
    d.Cruise(40);
    // Overwritten on each playing frame, so after the run these hold the light's colour and
    // distance from the last frame before it ended.
    if (const auto* light = FindObjectOfType<TrafficLightObject>(); light && d.car()) {
      lastSeen = light->trafficLightColor;
      lastAhead = LightDistance(*light, d) - d.car()->GetDistance();
    }
  });
  // The run ended at the light, on red.
  EXPECT_EQ(lastSeen, TrafficLightColor::Red);
  // The distance is signed, negative once the car is past the light, so this accepts an end within
  // 15 units on either side.
  EXPECT_LT(std::abs(lastAhead), 15);
  EXPECT_TRUE(Lost(outcome));
  EXPECT_EQ(outcome.crashes, 1);
}

TEST(StageRun, AContinueWithoutEnoughGoldOpensTheGoldShopAndClosingItBringsTheResultBack) {
  enum class Step { Driving, ResultShown, ShopShown, ResultAgain } step = Step::Driving;
  int goldBefore = -1;
  bool goldTab = false;
  StageDrive drive(3);
  drive.KeepScriptingAfterTheEnd();
  drive.Run(90 * kSecond, [&](StageDrive& d) {
    UIManager* ui = UIManager::Instance();
    if (d.playing()) {
      d.SteerAlongRoad(LaneOffset(1));
      d.Cruise(40);  // through the red light: the run is lost
      return;
    }
    if (auto* look = ui->GetView<CameraMovePopup>(); look && ui->IsTopView(CameraMovePopup::GetViewName()))
      return look->OnClickClose();
    auto* result = ui->GetView<GameResultPopup>();
    if (result && ui->IsTopView(GameResultPopup::GetViewName()) && !result->lockButton()) {
      if (step == Step::Driving) {
        step = Step::ResultShown;
        goldBefore = MainManager::Instance()->GetUserGold();
        result->OnClickContinue();  // 200 gold, and a new player has 100
      } else if (step == Step::ShopShown) {
        step = Step::ResultAgain;
      }
      return;
    }
    auto* shop = ui->GetView<ShopPopup>();
    if (shop && ui->IsTopView(ShopPopup::GetViewName()) && step == Step::ResultShown) {
      step = Step::ShopShown;
      goldTab = shop->Toggle1 && shop->Toggle1->isOn();
      shop->OnClickClose();
    }
  });
  EXPECT_EQ(step, Step::ResultAgain);
  EXPECT_TRUE(goldTab) << "the gold tab is in front";
  EXPECT_EQ(goldBefore, 100);
}

TEST(StageRun, UsingAnItemWithoutOneOpensTheGarageAndClosingItGoesOnDriving) {
  bool garageTab = false, stoodStill = false, drivesOn = false;
  int shown = 0;
  StageDrive drive(3);
  drive.Run(10 * kSecond, [&](StageDrive& d) {
    UIManager* ui = UIManager::Instance();
    auto* shop = ui->GetView<ShopPopup>();
    if (shop && ui->IsTopView(ShopPopup::GetViewName())) {
      garageTab = shop->Toggle2 && shop->Toggle2->isOn();
      stoodStill = Time::timeScale() == 0;
      return shop->OnClickClose();
    }
    if (!d.playing()) return;
    if (shown == 0 && d.frame() > 120) {
      ++shown;
      MainManager::Instance()->GetUserInfo().itemList.assign(1, 0);  // the starting items used up
      d.view()->RunGameAction(GameAction::GA_ITEMUSE);
      return;
    }
    if (shown == 1) drivesOn = Time::timeScale() == 1 && d.view()->GetGamePhase() == GamePhase::GP_PLAYING;
  });
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(garageTab);
  EXPECT_TRUE(stoodStill) << "the run waits while the shop is open";
  EXPECT_TRUE(drivesOn);
}

TEST(StageRun, WaitingAtTheRedLightWins) {
  bool stoodAtRed = false;
  const RunOutcome outcome = DriveStage(3, 60, [&stoodAtRed](StageDrive& d) {
    d.SteerAlongRoad(LaneOffset(1));
    const auto* light = FindObjectOfType<TrafficLightObject>();
    // Without a light or a car the distance is huge, which keeps mustStop false.
    const float ahead = light && d.car() ? LightDistance(*light, d) - d.car()->GetDistance() : 1e9f;
    // Any colour but green stops the car within 30 units of the light. Once the light is behind,
    // ahead is no longer positive and a change of colour does not brake the car again.
    const bool mustStop = light && light->trafficLightColor != TrafficLightColor::Green && ahead > 0 && ahead < 30;
    d.Hold(KeyCode::S, mustStop);
    // Hold keeps a key down across frames, so the accelerator must be let go explicitly while
    // braking.
    if (mustStop)
      d.Hold(KeyCode::W, false);
    else
      d.Cruise(40);
    // Proves that the car really waited and did not just arrive on green. mustStop comes first
    // because it is true only when light is not null.
    stoodAtRed |= mustStop && light->trafficLightColor == TrafficLightColor::Red && d.Speed() < 1;
  });
  EXPECT_TRUE(stoodAtRed);
  EXPECT_TRUE(Won(outcome));
  EXPECT_EQ(outcome.crashes, 0);
}

// Same stage and lane as the next test, with only the cruising speed changed: 60 km/h here, 35
// there.
TEST(StageRun, SpeedingThroughTheLimitEndsTheRun) {
  const RunOutcome outcome = DriveStage(4, 60, [](StageDrive& d) {
    d.SteerAlongRoad(LaneOffset(1));
    d.Cruise(60);
  });
  EXPECT_TRUE(Lost(outcome));
  EXPECT_EQ(outcome.crashes, 1);
}

TEST(StageRun, KeepingToTheLimitWins) {
  const RunOutcome outcome = DriveStage(4, 60, [](StageDrive& d) {
    d.SteerAlongRoad(LaneOffset(1));
    d.Cruise(35);
  });
  EXPECT_TRUE(Won(outcome));
  EXPECT_EQ(outcome.crashes, 0);
}

TEST(StageRun, OvertakingTheMissionCarsInTheNextLaneWins) {
  const RunOutcome outcome = DriveStage(5, 60, [](StageDrive& d) {
    d.SteerAlongRoad(LaneOffset(2));
    d.Cruise(40);
  });
  // Shows that the stage did set two missions, so the win is not one with nothing to do.
  EXPECT_EQ(outcome.remainMissionsMax, 2);
  EXPECT_TRUE(Won(outcome));
  EXPECT_EQ(outcome.crashes, 0);
}

TEST(StageRun, DrivingInTheAskedLanesWins) {
  const RunOutcome outcome = DriveStage(6, 60, [](StageDrive& d) {
    const auto* lane = FindObjectOfType<LaneMObject>();
    // Read anew each frame, so the car changes lane as soon as the target does. Lane 1 is the
    // fallback while no lane object exists or its index is not positive.
    d.SteerAlongRoad(LaneOffset(lane && lane->targetLaneIndex > 0 ? lane->targetLaneIndex : 1));
    d.Cruise(30);
  });
  EXPECT_EQ(outcome.remainMissionsMax, 2);
  EXPECT_TRUE(Won(outcome));
  EXPECT_EQ(outcome.crashes, 0);
}

// The clock starts at "GO" with the whole limit, and the chase camera is already in its place
// behind the car: no fly-in eats the first seconds.
TEST(StageRun, AtGoTheClockHoldsTheWholeLimitAndTheCameraIsInPlace) {
  for (int stage : {2, 3, 10}) {
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    StageDrive drive(stage);
    float atGo = -1, limit = 0, cameraGap = -1;
    int goFrame = -1;
    drive.Run(8 * kSecond, [&](StageDrive& d) {
      if (!d.playing()) return;
      if (goFrame < 0) {
        goFrame = d.frame();
        atGo = d.view()->playTime();
        if (auto* road = GameObject::Find("Plane")->GetComponent<MapTool>()) limit = road->GetRemainTime();
      }
      // Over the first two seconds of play, the camera never trails its place.
      if (d.frame() > goFrame + 2 * kSecond) return;
      const GameObject* camera = GameObject::Find("MainCamera");
      const GameObject* target = GameObject::Find("MainCameraTarget");
      if (camera && target)
        cameraGap = std::max(cameraGap, glm::distance(camera->transform().position(), target->transform().position()));
    });
    EXPECT_GT(limit, 0);
    EXPECT_EQ(atGo, limit);
    EXPECT_GE(cameraGap, 0);
    EXPECT_LT(cameraGap, 1.f);
  }
}

// A car driven off the far end of the road, on every road width, ends the run within a second as
// having left the road, and past the end the ground goes on. Out of the back of the start plaza
// the run ends as soon: the plaza's buildings close it, or the car leaves the road there.
TEST(StageRun, DrivingOffEitherEndOfTheRoadEndsTheRunWithinASecond) {
  struct Case {
    int stage;
    int roadLevel;
    bool farEnd;
  };
  for (const Case& c : {Case{2, 2, false}, Case{2, 2, true}, Case{4, 3, false}, Case{4, 3, true}, Case{8, 4, false},
                        Case{8, 4, true}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << (c.farEnd ? ", far end" : ", start"));
    StageDrive drive(c.stage);
    Vec3 end(0), outward(0);
    int crossed = -1;
    bool groundBeyond = false;
    const RunOutcome outcome = drive.Run(10 * kSecond, [&](StageDrive& d) {
      if (!d.playing()) return;
      if (outward == Vec3(0)) {
        Transform& plane = GameObject::Find("Plane")->transform();
        EXPECT_EQ(plane.gameObject().GetComponent<MapTool>()->roadLevel, c.roadLevel);
        const Transform* piece = plane.GetChild(c.farEnd ? plane.childCount() - 1 : 0);
        const Transform& mark = *piece->Find(c.farEnd ? "endPosition" : "backPosition");
        end = mark.position();
        outward = mark.forward();
        groundBeyond = Physics::Raycast(end + outward * 30.f + Vec3(0, 5, 0), Vec3(0, -1, 0), 10);
        // In the lane on the right, driving out: a few metres inside the far end, or from where the
        // road leaves the start plaza. A little above the road, to settle on the wheels.
        const Vec3 right(outward.z, 0, -outward.x);
        const Vec3 at = (c.farEnd ? end - outward * 8.f : piece->position()) + right * 2.7f;
        Transform& body = d.car()->transform();
        body.SetPositionAndRotation(Vec3(at.x, body.position().y + 0.3f, at.z), Math::LookRotation(outward));
        body.gameObject().GetComponent<Rigidbody>()->SetVelocity(outward * (40 / 3.6f));
        if (!c.farEnd) crossed = d.frame() + static_cast<int>(glm::distance(at, end) / (40 / 3.6f) * kSecond);
      }
      d.Hold(KeyCode::W, true);
      if (crossed < 0 && glm::dot(d.car()->transform().position() - end, outward) > 0) crossed = d.frame();
    });
    EXPECT_TRUE(groundBeyond) << "no empty sky past the road's end";
    ASSERT_GE(crossed, 0) << "the car never reached the end";
    EXPECT_TRUE(Lost(outcome));
    EXPECT_LT(outcome.endFrame - crossed, kSecond);
    if (c.farEnd) {
      EXPECT_EQ(outcome.reason, TextList::END_FELL_OFF);
    } else {
      EXPECT_TRUE(outcome.reason == TextList::END_FELL_OFF || outcome.reason == TextList::END_CRASH);
    }
  }
}

}  // namespace holm::drivetest
