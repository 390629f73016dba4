/*
 * These tests start a run on a HUD tree of named widgets and read back what `GameView` wrote into
 * it: positions, label texts, needle angles and which objects are active. Input comes from
 * scripted controls, camera and car whose fields the tests set directly. Setting such a field
 * redraws nothing by itself, so the tests then either call `Refresh` or run frames. Tests with a
 * table call `SetUp` and `TearDown` for each row, and must set the player record after `SetUp`,
 * which replaces it.
 */
#include <gtest/gtest.h>

#include "RunFlowFixture.h"

using namespace holm;
using namespace holm::runtest;

namespace {

// Adds the HUD tree to the run fixture. The view is written after the base `SetUp`, because that
// empties the scratch directory. As `SetUp` is virtual, a row that calls it again gets the tree
// again too.
class Hud : public RunFlowTest {
 public:
  void SetUp() override {
    RunFlowTest::SetUp();
    Write("UI/View/GameView", kHudView);
  }
  // The path must name an existing child, since the result of `Find` is dereferenced unchecked.
  // `Label` also needs a Text component on it.
  Transform& Widget(const std::string& path) { return *view().transform().Find(path); }
  std::string Label(const std::string& path) { return Widget(path).gameObject().GetComponent<ui::Text>()->text(); }
  bool Shown(const std::string& path) { return Widget(path).gameObject().activeSelf(); }
};

// Drops z, so a widget is compared by its place on the screen plane.
Vec2 Place(Transform& t) { return Vec2(t.localPosition()); }

TEST_F(Hud, ControlLayoutsPlaceTheControls) {
  struct Case {
    int layout;
    Vec2 gear, parkingInfo, pedals;
  };
  // Layout 1 mirrors the lever and the pedals in x, 557 to -557 and -467 to 467. The parking panel
  // is not mirrored but moves 50 to the right.
  const Case cases[] = {{0, {557, 210}, {-378, 300}, {-467, -287}}, {1, {-557, 210}, {-328, 300}, {467, -287}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    SetUp();
    // Must come before `Start`, as the view is built there and the positions are read right after
    // it.
    progress->controlType = c.layout;
    Start(GameMode::GM_STAGE, 2, Description(20, Missions("GoalMObject", 1)));
    EXPECT_EQ(Place(Widget("pnlUi/btnGear")), c.gear);
    EXPECT_EQ(Place(Widget("pnlUi/pnlParkingInfo")), c.parkingInfo);
    EXPECT_EQ(Place(Widget("pnlUi/btnBreakAccel")), c.pedals);
    TearDown();
  }
}

TEST_F(Hud, ParkingCounterTimerAndStarsFollowTheRun) {
  GameView& run = Start(GameMode::GM_STAGE, 2, Description(20, Missions("ParkingMObject", 3)));
  EXPECT_TRUE(Shown("pnlUi/pnlParkingInfo/pnlInfo2"));
  EXPECT_FALSE(Shown("pnlUi/pnlParkingInfo/pnlInfo1"));
  EXPECT_TRUE(Shown("pnlUi/pnlBtns/btnPause"));
  EXPECT_FALSE(Shown("pnlUi/pnlBtns/btnItem"));
  const std::string counter = "pnlUi/pnlParkingInfo/pnlInfo2/lblMission";
  EXPECT_EQ(Label(counter), "<color=#ff0000ff>0</color> / 3");
  ClearFirstMission();
  EXPECT_EQ(Label(counter), "<color=#ff0000ff>1</color> / 3");

  // Marks for 5 s and 10 s on a 200 wide gauge of 20 s.
  EXPECT_EQ(Place(Widget("pnlUi/sldTimeGuage/imgStarBg1")), Vec2(100, -14));
  // Positions count from the middle of the gauge, and a mark stands at 100 - seconds / 20 * 200.
  // So 5 s gives 50, 10 s gives 0, and the first star, which needs no time left, sits at the right
  // edge at 100.
  EXPECT_EQ(Place(Widget("pnlUi/sldTimeGuage/imgStarBg2")), Vec2(50, -14));
  EXPECT_EQ(Place(Widget("pnlUi/sldTimeGuage/imgStarBg3")), Vec2(0, -14));
  struct Step {
    float seconds;
    const char* timer;
    bool star2, star3;
  };
  // 12.75 and 9.75 left, then 4.75.
  for (const Step& s : {Step{7.35f, "12", true, true}, Step{3.f, "9", true, false}, Step{5.f, "4", false, false}}) {
    SCOPED_TRACE(s.timer);
    // The clock goes in steps of 0.25 s. 7.35 s hold 29 steps and leave 20 - 7.25 = 12.75, shown
    // as "12" since the fraction is cut off. The extra 0.1 s keeps the check away from the moment
    // of a step.
    RunSeconds(s.seconds);
    EXPECT_EQ(Label("pnlUi/imgTimerBg/lblTimer"), s.timer);
    EXPECT_EQ(Shown("pnlUi/sldTimeGuage/imgStarBg2/imgStar"), s.star2);
    EXPECT_EQ(Shown("pnlUi/sldTimeGuage/imgStarBg3/imgStar"), s.star3);
    EXPECT_TRUE(Shown("pnlUi/sldTimeGuage/imgStarBg1/imgStar"));
  }
  EXPECT_EQ(run.litStars(), 1);
}

TEST_F(Hud, ATwoPlayerRunHasNoPauseButtonAndNoCounter) {
  Start(GameMode::GM_MULTI, 4, Description(20, Missions("ParkingMObject", 2)));
  EXPECT_FALSE(Shown("pnlUi/pnlBtns/btnPause"));
  for (int panel = 1; panel <= 4; ++panel)
    EXPECT_FALSE(Shown("pnlUi/pnlParkingInfo/pnlInfo" + std::to_string(panel))) << panel;
  // The label keeps the empty text it has in the tree, so the counter is not even written behind
  // the hidden panel.
  EXPECT_EQ(Label("pnlUi/pnlParkingInfo/pnlInfo2/lblMission"), "");
}

TEST_F(Hud, TheGoalDistanceIsWrittenAtOnceFirstAndThenCounted) {
  GameView& run = Start(GameMode::GM_STAGE, 2, Description(20, Missions("GoalMObject", 1)));
  const std::string label = "pnlUi/pnlParkingInfo/pnlInfo1/lblDistance";
  run.RefreshGoalMission(120.4f, 0.2f);
  EXPECT_EQ(Label(label), "120m");
  // The first call wrote its value at once; this one counts from 120 down to 80 over 0.2 s. After
  // 0.1 s the label must lie strictly between the two, and after 0.3 s in all it must have
  // arrived.
  run.RefreshGoalMission(80, 0.2f);
  RunSeconds(0.1f);
  // `stoi` stops at the first character that is no digit, so the trailing "m" does no harm.
  const int halfway = std::stoi(Label(label));
  EXPECT_GT(halfway, 80);
  EXPECT_LT(halfway, 120);
  RunSeconds(0.2f);
  EXPECT_EQ(Label(label), "80m");
}

}  // namespace

namespace {

TEST_F(Hud, APedalHeldAtTheGoalEndsTheRunOnce) {
  Start(GameMode::GM_STAGE, 2, Description(20, Missions("GoalMObject", 1)));
  auto* pedals = Widget("pnlUi/btnBreakAccel").gameObject().GetComponent<ScriptedControl>();
  pedals->state = 1;
  // Letting go of the pedal now redraws the view while the run is ending, at a time when no
  // mission is left. That redraw must not record the cleared stage again.
  pedals->redrawOnRelease = true;
  ClearFirstMission();
  EXPECT_EQ(view().GetGamePhase(), GamePhase::GP_GAMEEND);
  Choose<CameraMovePopup>("exit");
  EXPECT_EQ(progress->clears.size(), 1u) << "the release's redraw ended the run a second time";
}

TEST_F(Hud, TheTutorialWaitsForTheEngineThenForDriveAndTheAccelerator) {
  GameView& run = Start(GameMode::GM_STAGE, 1, Description(20, Missions("GoalMObject", 1)));
  auto control = [&](const char* name) {
    return Widget(std::string("pnlUi/") + name).gameObject().GetComponent<ScriptedControl>();
  };
  auto* car = _world->group("Player")->GetChild(0)->gameObject().GetComponent<ScriptedPlayerCar>();
  RunSeconds(0.3f);
  EXPECT_EQ(Time::timeScale(), 0.1f);
  EXPECT_EQ(control("btnGear")->state, 3) << "the lever starts in P";
  EXPECT_TRUE(Shown("pnlUi/pnlTutorial/imgTutoPointer"));
  EXPECT_FALSE(Shown("pnlUi/pnlTutorial/btnEngine"));

  control("btnBreakAccel")->state = 2;
  run.Refresh();
  EXPECT_TRUE(Shown("pnlUi/pnlTutorial/btnEngine"));
  EXPECT_FALSE(Shown("pnlUi/pnlTutorial/imgTutoPointer"));
  run.OnClickEngine();
  EXPECT_EQ(run.tutorialStep(), 1);
  EXPECT_FALSE(Shown("pnlUi/pnlTutorial/btnEngine"));
  EXPECT_TRUE(car->paused);

  // Both conditions are set before the one `Refresh`: lever state 0 and pedal state 1 together
  // take the tutorial from step 1 to step 2, which ends it and frees the car.
  control("btnGear")->state = 0;
  control("btnBreakAccel")->state = 1;
  run.Refresh();
  EXPECT_EQ(run.tutorialStep(), 2);
  EXPECT_FALSE(run.isTutorial());
  EXPECT_FALSE(car->paused);
  EXPECT_EQ(Time::timeScale(), 1.f);

  // The end of the run lets go of every control.
  run.AddCrashCount(Vec3(0));
  for (const char* name : {"btnGear", "btnHand", "btnBreakAccel"}) EXPECT_EQ(control(name)->releases, 1) << name;
}

}  // namespace

namespace {

TEST_F(Hud, TheParkingViewFromAboveStopsTheClockAndCoversTheTimer) {
  GameView& run = Start(GameMode::GM_STAGE, 2, Description(20, Missions("GoalMObject", 1)));
  auto* camera = Widget("btnCameraControl").gameObject().GetComponent<ScriptedCamera>();
  // 1.1 s hold four steps of 0.25 s, so 20 becomes 19. The 2 s seen from above must take nothing
  // off, and the last second takes off one more.
  RunSeconds(1.1f);
  EXPECT_EQ(run.playTime(), 19.f);
  camera->topView = true;
  RunSeconds(2.f);
  EXPECT_EQ(run.playTime(), 19.f);
  EXPECT_TRUE(Shown("pnlUi/imgTimerBg/imgParkingMode"));
  EXPECT_FALSE(Shown("pnlUi/imgTimerBg/lblTimer"));
  camera->topView = false;
  RunSeconds(1.f);
  EXPECT_EQ(run.playTime(), 18.f);
  EXPECT_TRUE(Shown("pnlUi/imgTimerBg/lblTimer"));
  // The camera stops following while it circles the ended run, and follows again for the result.
  run.AddCrashCount(Vec3(0));
  EXPECT_FALSE(camera->follow);
  Result();
  EXPECT_TRUE(camera->follow);
}

TEST_F(Hud, SpeedAndCockpitNeedles) {
  struct Case {
    float speed;  // units per second
    float rpm;
    const char* label;
    float engineNeedle, speedNeedle;
  };
  // The label is the speed times 3.6, so 12.5 shows "45". The engine needle goes evenly from 110
  // degrees at 2000 to 0 at 5000, which makes 55 at 3500. The speed needle goes from 146 at rest
  // to 0 at 80, so 45 gives 146 * (1 - 45 / 80) = 63.875.
  const Case cases[] = {{0, 2000, "0", 110, 146}, {80 / 3.6f, 5000, "80", 0, 0}, {12.5f, 3500, "45", 55, 63.875f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    Start(GameMode::GM_STAGE, 2, Description(20, Missions("GoalMObject", 1)));
    auto* car = _world->group("Player")->GetChild(0)->gameObject().GetComponent<ScriptedPlayerCar>();
    Widget("btnCameraControl").gameObject().GetComponent<ScriptedCamera>()->type = 3;
    car->speed = c.speed;
    car->rpm = c.rpm;
    engine().Frame(1 / 60.f);
    EXPECT_EQ(Label("pnlUi/imgSpeedBg/lblSpeed"), c.label);
    auto turn = [&](const char* needle) {
      // Euler angles may come back between 0 and 360, so a needle a hair below zero would read as
      // almost 360. Angles above 180 are turned into negative ones to keep the comparison near
      // zero meaningful.
      const float z = Widget(std::string("imgFront/") + needle).localEulerAngles().z;
      return z > 180 ? z - 360 : z;
    };
    EXPECT_NEAR(turn("objFrontGuage1"), c.engineNeedle, 0.01f);
    EXPECT_NEAR(turn("objFrontGuage2"), c.speedNeedle, 0.01f);
    view().Refresh();
    EXPECT_TRUE(Shown("imgFront")) << "the cockpit gauges show in the driver's seat";
    TearDown();
  }
}

}  // namespace
