// The shipped HUD template: every widget the run binds is there, the texts it writes, where the
// controls land in both layouts, and the time gauge's marks against its fill.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "HudFixture.h"
#include "game/ui/TutorialPointerImage.h"
#include "game/vehicle/camera/MirrorImage.h"
#include "game/vehicle/controls/GearButton.h"

using namespace holm;
using namespace holm::hudtest;

namespace {

// Start must come first, since the widgets are read from the view of a started run. The table
// pairs each handle with its name, so a picture renamed or dropped in the template is reported by
// that name instead of as a bare false.
TEST_F(HudTemplate, EveryWidgetTheRunBindsIsThere) {
  Start(GameMode::GM_STAGE, 2, Description(20, Missions("GoalMObject", 1)));
  const GameViewWidgets& w = view().widgets();
  const std::pair<const char*, bool> bound[] = {
      {"btnCameraControl", bool(w.btnCameraCon)},
      {"imgFront", bool(w.imgFront)},
      {"objFrontGuage1", bool(w.objFrontGuage1)},
      {"objFrontGuage2", bool(w.objFrontGuage2)},
      {"pnlUi", bool(w.pnlUi)},
      {"pnlBtns", bool(w.pnlBtns)},
      {"btnPause", bool(w.btnPause)},
      {"btnItem", bool(w.btnItem)},
      {"lblItem", bool(w.lblItem)},
      {"btnCamera", bool(w.btnCamera)},
      {"pnlItemTimer", bool(w.pnlItemTimer)},
      {"pnlParkingInfo", bool(w.pnlParkingInfo)},
      {"parking info group", bool(w.parkingInfoGroup)},
      {"btnBreakAccel", bool(w.btnBreakAccel)},
      {"imgBreak", bool(w.imgBreak)},
      {"imgAccel", bool(w.imgAccel)},
      {"btnGear", bool(w.btnGear)},
      {"btnHand", bool(w.btnHand)},
      {"imgTimerBg", bool(w.imgTimerBg)},
      {"lblTimer", bool(w.lblTimer)},
      {"imgParkingMode", bool(w.imgParkingMode)},
      {"imgSpeedBg", bool(w.imgSpeedBg)},
      {"lblSpeed", bool(w.lblSpeed)},
      {"imgSpeedUnit", bool(w.imgSpeedUnit)},
      {"imgNotice", bool(w.imgNotice)},
      {"sldTimeGuage", bool(w.sldTimeGuage)},
      {"pnlTutorial", bool(w.pnlTutorial)},
      {"imgTutoPointer", bool(w.imgTutoPointer)},
      {"btnEngine", bool(w.btnEngine)},
      {"lblTutorial", bool(w.lblTutorial)},
  };
  // Expectations rather than assertions, so one run of the test lists every widget that is missing
  // and not just the first.
  for (const auto& [name, ok] : bound) EXPECT_TRUE(ok) << name;
  // The arrays count from 0 and the names in the messages from 1, so index 0 is reported as
  // pnlInfo1.
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(w.pnlInfo[i]) << "pnlInfo" << i + 1;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(w.imgStarBg[i]) << "imgStarBg" << i + 1;
    EXPECT_TRUE(w.imgStar[i]) << "imgStar " << i + 1;
  }

  // The controls and the camera control are the real ones, with every picture they drive.
  for (const char* control : {"pnlUi/btnGear", "pnlUi/btnHand", "pnlUi/btnBreakAccel"})
    EXPECT_NE(Widget(control).gameObject().GetComponent<RunControl>(), nullptr) << control;
  EXPECT_NE(w.btnCameraCon->GetComponent<RunCamera>(), nullptr);
  auto* gear = Widget("pnlUi/btnGear").gameObject().GetComponent<GearButton>();
  // The lever's fields are read through this pointer below, so a missing component has to end the
  // test here instead of crashing it.
  ASSERT_NE(gear, nullptr);
  ASSERT_EQ(gear->_imgGear.size(), 4u);
  for (const Handle<GameObject>& letter : gear->_imgGear) EXPECT_TRUE(letter);
  EXPECT_TRUE(gear->_objCursor);
  EXPECT_TRUE(gear->pnlPointer);
  EXPECT_TRUE(gear->imgHand);
  std::vector<std::string> mirrors;
  for (MirrorImage* mirror : view().gameObject().GetComponentsInChildren<MirrorImage>(true)) {
    mirrors.push_back(mirror->cameraName);
    EXPECT_NE(mirror->gameObject().GetComponent<ui::RawImage>(), nullptr) << mirror->cameraName;
  }
  // The comparison covers number, names and order: a missing, extra or reordered mirror in the
  // template fails it. A mirror's order here is the order in which the search through the view
  // returns it.
  EXPECT_EQ(mirrors, (std::vector<std::string>{"LeftCamera", "BackCamera", "RightCamera"}));
}

// Mission objects with units to count: one car for the overtaking path, two lane changes.
void WriteMissionsWithUnits(RunFlowTest& test, const char* carPathCars) {
  // The car list is pasted into the JSON as it stands, without quotes, so the argument must itself
  // be a JSON array, such as "[100, 200, 300]" for three cars. The tests write these templates
  // before they call Start, so that the run is built from them.
  test.Write(
      "Prefabs/Ingame/MissionObject/CarMObject",
      std::string(R"({ "components": [{ "type": "CarPathObject", "isMission": true, "distanceTravelledList": )") +
          carPathCars + " }] }");
  test.Write("Prefabs/Ingame/MissionObject/LaneMObject",
             R"({ "components": [{ "type": "LaneMObject", "moveDistanceList": [80, 160] }] })");
}

TEST_F(HudTemplate, EachMissionKindShowsItsOwnPanelWithItsLabels) {
  // The position in this list carries meaning: kind 0 belongs to pnlInfo1, kind 1 to pnlInfo2 and
  // so on. Reordering the names breaks both the panel check and the label check below.
  const char* kinds[] = {"GoalMObject", "ParkingMObject", "CarMObject", "LaneMObject"};
  OnFreshRuns({0, 1, 2, 3}, [&](int kind) {
    SCOPED_TRACE(kinds[kind]);
    WriteMissionsWithUnits(*this, "[100]");
    Start(GameMode::GM_STAGE, 2, Description(20, Missions(kinds[kind], 1)));
    const std::string panel = "pnlUi/pnlParkingInfo/pnlInfo" + std::to_string(kind + 1);
    // All four panels are looked at, not only the expected one, so a panel left on beside the
    // right one fails too.
    for (int other = 1; other <= 4; ++other)
      EXPECT_EQ(Widget("pnlUi/pnlParkingInfo/pnlInfo" + std::to_string(other)).gameObject().activeSelf(),
                other == kind + 1);
    EXPECT_TRUE(view().widgets().lblDistance);
    // Only parking (1) and overtaking (2) bind a counter label through lblMission. For the goal
    // and lane kinds the handle must stay empty, while the distance label is bound for all four.
    EXPECT_EQ(bool(view().widgets().lblMission), kind == 1 || kind == 2);
  });
}

TEST_F(HudTemplate, LaneWidgetsFollowTheLaneReports) {
  WriteMissionsWithUnits(*this, "[100]");
  Start(GameMode::GM_STAGE, 2, Description(20, Missions("LaneMObject", 1)));
  const std::string panel = "pnlUi/pnlParkingInfo/pnlInfo4/";
  // The first report remembers the lane; arrows follow the lane of the report before.
  view().RefreshLaneMission(3, 120, 0.2f, 2, true, false);
  // Both reports name lane 3, so the arrow expected below is the third whether it follows this
  // report or the one before. The fourth argument, 2, is the number of missions left, which the
  // label must show.
  view().RefreshLaneMission(3, 100, 0.2f, 2, false, false);
  for (int level = 2; level <= 4; ++level)
    EXPECT_EQ(Widget(panel + "imgBg" + std::to_string(level)).gameObject().activeSelf(), level == 4);
  // Exactly one arrow may be lit, so the other three are checked to be off as well.
  for (int arrow = 1; arrow <= 4; ++arrow)
    EXPECT_EQ(Widget(panel + "imgArrow" + std::to_string(arrow)).gameObject().activeSelf(), arrow == 3);
  EXPECT_EQ(Label(panel + "lblMMission"), "2");
  // Each arrow stands over its own lane of the road picture.
  const Box road = BoxOf(panel + "imgBg4");
  for (int arrow = 1; arrow <= 4; ++arrow) {
    const Box a = BoxOf(panel + "imgArrow" + std::to_string(arrow));
    const float centre = (a.left + a.right) / 2;
    // The road picture has a border of 6 units on each side, hence the 12 taken off before
    // dividing by four lanes. On a picture 212 units wide a lane would be 50, and arrow 3 would
    // stand at 6 + 50 * 2.5 = 131 from the left edge.
    const float laneWidth = (road.right - road.left - 12) / 4;
    EXPECT_NEAR(centre, road.left + 6 + laneWidth * (arrow - 0.5f), 1.f) << arrow;
  }
}

TEST_F(HudTemplate, CounterTexts) {
  struct Case {
    GameMode mode;
    const char* mission;
    int paths;
    const char* panel;
    const char* text;
  };
  // Each case finishes one unit of three. The stage counters then read 1 of 3, with the parking
  // one colouring the 1, while multi mode keeps the parking label empty.
  const Case cases[] = {
      {GameMode::GM_STAGE, "ParkingMObject", 3, "pnlInfo2", "<color=#ff0000ff>1</color> / 3"},
      {GameMode::GM_STAGE, "CarMObject", 1, "pnlInfo3", "1 / 3"},
      {GameMode::GM_MULTI, "ParkingMObject", 3, "pnlInfo2", ""},
  };
  OnFreshRuns(cases, [&](const Case& c) {
    SCOPED_TRACE(c.text);
    WriteMissionsWithUnits(*this, "[100, 200, 300]");
    Start(c.mode, 4, Description(20, Missions(c.mission, c.paths)));
    const std::string label = std::string("pnlUi/pnlParkingInfo/") + c.panel + "/lblMission";
    if (std::string(c.mission) == "CarMObject") {
      // The path's three cars are on the road and the first is overtaken.
      Transform* path = _world->group("MissionObject")->GetChild(0);
      while (path->childCount() < 3) GameObject::Create("Car", path);
      // The car has to be gone before the report on the next line, so it is destroyed at once and
      // not at the end of a frame. Two of the path's three children are then left.
      DestroyImmediate(&path->GetChild(0)->gameObject());
      view().RefreshMission(false, true);
    } else {
      // The parking cases have three separate missions with one unit each, so finishing a whole
      // mission moves the counter, where the overtaking case counts cars inside a single path.
      ClearFirstMission();
    }
    EXPECT_EQ(Label(label), c.text);
    // The parking text contains a colour tag. Without rich text the player would read the tag
    // itself instead of a red number.
    EXPECT_TRUE(Widget(label).gameObject().GetComponent<ui::Text>()->supportRichText());
  });
}

TEST_F(HudTemplate, ControlLayoutsPutTheControlsWhereTheyBelong) {
  struct Case {
    int layout;
    bool pedalsLeft;
  };
  OnFreshRuns({Case{0, true}, Case{1, false}}, [&](const Case& c) {
    SCOPED_TRACE(c.layout);
    // The layout is chosen before Start, so that the run is set up with it; the boxes measured
    // below are then those of the chosen layout.
    progress->controlType = c.layout;
    Start(GameMode::GM_STAGE, 2, Description(20, Missions("GoalMObject", 1)));
    const Box pedals = BoxOf("pnlUi/btnBreakAccel/imgAccel");
    const Box wheel = BoxOf("pnlUi/btnHand");
    const Box lever = BoxOf("pnlUi/btnGear");
    const Box pause = BoxOf("pnlUi/pnlBtns/btnPause");
    const Box mission = BoxOf("pnlUi/pnlParkingInfo");
    const float mid = 640;
    // A widget counts as being in a half only if its whole box is there. One that crosses x = 640
    // is in neither.
    auto leftHalf = [&](const Box& b) { return b.right < mid; };
    auto rightHalf = [&](const Box& b) { return b.left > mid; };
    EXPECT_EQ(leftHalf(pedals), c.pedalsLeft);
    EXPECT_EQ(rightHalf(wheel), c.pedalsLeft);
    EXPECT_EQ(rightHalf(lever), c.pedalsLeft);
    EXPECT_EQ(leftHalf(pause), c.pedalsLeft);
    // The y axis points up from the bottom of the 720-unit design area, so a top edge below 360
    // means the pedals lie wholly in the lower half.
    EXPECT_LT(pedals.top, 360.f) << "pedals at the bottom";
    EXPECT_LT(wheel.top, 400.f) << "wheel at the bottom";
    EXPECT_GT(pause.bottom, 520.f) << "buttons at the top";
    EXPECT_GT(mission.bottom, 600.f) << "mission panel at the top";

    // Nothing the player touches or reads leaves the design area or covers another.
    const char* parts[] = {"pnlUi/btnBreakAccel/imgBreak",
                           "pnlUi/btnBreakAccel/imgAccel",
                           "pnlUi/btnHand",
                           "pnlUi/btnGear",
                           "pnlUi/pnlBtns/btnPause",
                           "pnlUi/pnlBtns/btnCamera",
                           "pnlUi/pnlParkingInfo",
                           "pnlUi/imgTimerBg",
                           "pnlUi/sldTimeGuage",
                           "pnlUi/imgSpeedBg",
                           "pnlUi/pnlMirrors",
                           "pnlUi/pnlTutorial/lblTutorial"};
    for (const char* part : parts) {
      const Box b = BoxOf(part);
      // Touching the border is allowed: a box from 0 to 1280 still fits.
      EXPECT_TRUE(b.left >= 0 && b.bottom >= 0 && b.right <= 1280 && b.top <= 720) << part;
    }
    // A long lesson line wraps inside its box rather than running into the wheel.
    EXPECT_EQ(Widget("pnlUi/pnlTutorial/lblTutorial").gameObject().GetComponent<ui::Text>()->horizontalOverflow(),
              ui::HorizontalWrapMode::Wrap);
    // Starting at i + 1 compares each pair once and never a part with itself, which makes 66 pairs
    // of the 12 parts. Boxes that only share an edge do not count as overlapping. A new part on
    // the screen should be added to the list to be covered.
    for (size_t i = 0; i < std::size(parts); ++i)
      for (size_t j = i + 1; j < std::size(parts); ++j)
        EXPECT_FALSE(BoxOf(parts[i]).Overlaps(BoxOf(parts[j]))) << parts[i] << " and " << parts[j];
  });
}

TEST_F(HudTemplate, TheGaugeDrainsTowardItsMarks) {
  // 20 s: the marks stand where the fill ends with 20, 5 and 10 s left.
  Start(GameMode::GM_STAGE, 2, Description(20, Missions("GoalMObject", 1)));
  auto markX = [&](int star) {
    const Box b = BoxOf("pnlUi/sldTimeGuage/imgStarBg" + std::to_string(star));
    return (b.left + b.right) / 2;
  };
  // The fill is anchored at the right and shrinks from the left, so its moving end is its left
  // edge. With 10 of 20 s left it has reached the middle of the gauge.
  auto fillEnd = [&] { return BoxOf("pnlUi/sldTimeGuage/imgGaugeFill").left; };
  // Mark 1 stands on the gauge's right edge, as the next check confirms, so the expected value
  // comes down to the gauge's left edge: the fill covers the whole width.
  EXPECT_NEAR(fillEnd(), markX(1) - BoxOf("pnlUi/sldTimeGuage").right + BoxOf("pnlUi/sldTimeGuage").left, 0.5f)
      << "full at the start";
  EXPECT_NEAR(markX(1), BoxOf("pnlUi/sldTimeGuage").right, 0.5f);
  struct Step {
    float seconds;
    int star;
    const char* timer;
  };
  // 10 s left, then 5 s left.
  for (const Step& s : {Step{10.f, 3, "10"}, Step{5.f, 2, "5"}}) {
    // The steps add up within one run, so their order matters: 10 s leaves 10 of the 20, and 5 s
    // more leaves 5. The fill's end must then meet mark 3 first and mark 2 second.
    RunSeconds(s.seconds);
    SCOPED_TRACE(s.timer);
    EXPECT_EQ(Label("pnlUi/imgTimerBg/lblTimer"), s.timer);
    EXPECT_NEAR(fillEnd(), markX(s.star), 0.5f);
  }
}

TEST_F(HudTemplate, StarMarksNeverOverlapAndTheirTicksKeepTheirTimes) {
  // Marks 5 s apart are 89 units apart on a 20 s stage, a star's width on a 70 s one, and closer
  // on anything longer.
  OnFreshRuns({20, 70, 110, 300, 2000}, [&](int limit) {
    SCOPED_TRACE(limit);
    Start(GameMode::GM_STAGE, 2, Description(limit, Missions("GoalMObject", 1)));
    const Box gauge = BoxOf("pnlUi/sldTimeGuage");
    // Star 1 is due at 0 s left, the right end of the gauge, and the later stars further left. The
    // index is the star's number less one.
    const float secondsLeft[] = {0, MetaInfo::stageStarTime2, MetaInfo::stageStarTime3};
    Box before{};
    for (int star = 1; star <= 3; ++star) {
      const std::string mark = "pnlUi/sldTimeGuage/imgStarBg" + std::to_string(star);
      const Box b = BoxOf(mark), tick = BoxOf(mark + "/imgTick");
      // Time left grows from right to left. With a limit of 20 s and 10 s left the tick is at the
      // middle; with 2000 s it is only 0.5 % of the width from the right end, so the ticks nearly
      // coincide and the stars themselves have to move apart.
      const float exact = gauge.right - (gauge.right - gauge.left) * secondsLeft[star - 1] / limit;
      EXPECT_NEAR((tick.left + tick.right) / 2, exact, 0.5f) << "tick of star " << star;
      // A star may stick out past the gauge's left end by at most half its own width.
      EXPECT_GE(b.left, gauge.left - (b.right - b.left) / 2) << "star " << star << " stays by the gauge";
      // Star 1 has no neighbour on its right yet, so the comparison with the box before starts at
      // star 2. The small allowance lets two stars touch despite float rounding.
      if (star > 1) {
        EXPECT_FALSE(b.Overlaps(before)) << "stars " << star - 1 << " and " << star;
        EXPECT_LT(b.right, before.left + 0.01f) << "star " << star << " left of the one before";
      }
      before = b;
    }
  });
}

TEST_F(HudTemplate, TimerShowsWholeSecondsAndTheParkingMarkHidesIt) {
  GameView& run = Start(GameMode::GM_STAGE, 2, Description(20, Missions("GoalMObject", 1)));
  // At this time scale the clock loses 0.1 s a step.
  Time::SetTimeScale(0.4f);
  while (run.playTime() > 12.95f) engine().Frame(1 / 60.f);
  // Pins down the time behind the next check. The loop goes on at 13.0 and stops at 12.9, a value
  // that would read 13 if it were rounded to the nearest second or up.
  EXPECT_NEAR(run.playTime(), 12.9f, 0.01f);
  EXPECT_EQ(Label("pnlUi/imgTimerBg/lblTimer"), "12") << "whole seconds left, not rounded up";
  Widget("btnCameraControl").gameObject().GetComponent<RunCamera>()->SetTopView(true);
  // The view is redrawn after the camera changes, so the checks see the timer panel as it is drawn
  // for the view from above.
  view().Refresh();
  EXPECT_TRUE(Widget("pnlUi/imgTimerBg/imgParkingMode").gameObject().activeSelf());
  EXPECT_FALSE(Widget("pnlUi/imgTimerBg/lblTimer").gameObject().activeSelf());
}

// Every picture the HUD templates name has its drawing.
TEST(HudSprites, EveryNamedSpriteHasASource) {
  for (const char* view : {"UI/View/GameView", "UI/View/LoadingPopup"}) {
    SCOPED_TRACE(view);
    // With exceptions turned off, a bad document comes back as discarded. A template file that
    // cannot be read gives an empty text, which does not parse either, so the assertion below
    // catches both.
    const nlohmann::json tree = nlohmann::json::parse(ReadAsset(view), nullptr, false);
    ASSERT_FALSE(tree.is_discarded());
    // The tree is walked with a list of nodes still to visit instead of recursion. The pointers
    // lead into the constant tree, so they stay valid while the list grows and shrinks.
    std::vector<const nlohmann::json*> open{&tree};
    int named = 0;
    while (!open.empty()) {
      const nlohmann::json& node = *open.back();
      open.pop_back();
      // A node without components yields an empty array here and is simply passed over.
      for (const auto& component : node.value("components", nlohmann::json::array()))
        if (component.contains("sprite")) {
          ++named;
          const std::string sprite = component["sprite"];
          EXPECT_TRUE(std::filesystem::exists(AssetRoot() / (sprite + ".svg"))) << sprite;
        }
      // Looked up first, because reading a missing key of a constant JSON object is not allowed.
      if (node.contains("children"))
        for (const auto& child : node["children"]) open.push_back(&child);
    }
    // Without this a template in which no sprite was found at all would pass, having checked
    // nothing.
    EXPECT_GT(named, 0);
  }
  // The notices and lane pictures the run loads by name.
  for (const char* sprite :
       {"ingame_sign_turn_l", "ingame_sign_turn_r", "ingame_sign_parking", "ingame_sign_light", "ingame_sign_speed80",
        "ingame_sign_speed60", "ingame_sign_speed40", "stage_mission_lane-change2", "stage_mission_lane-change3",
        "stage_mission_lane-change4", "stage_mission_lane-change2_off", "stage_mission_lane-change3_off",
        "stage_mission_lane-change4_off", "stage_main_mission_passing", "stage_main_mission_lane-change"})
    EXPECT_TRUE(std::filesystem::exists(AssetRoot() / "Sprites_2/01_ingame" / (std::string(sprite) + ".svg")))
        << sprite;
}

}  // namespace

namespace {

// The first stage's lesson points at the brake, then beside the lever's D, then at the accelerator.
TEST_F(HudTemplate, TheLessonPointerMovesToTheControlOfEachStep) {
  GameView& run = Start(GameMode::GM_STAGE, 1, Description(20, Missions("GoalMObject", 1)));
  RunSeconds(0.3f);
  // Only x and y are compared; the depth is dropped from both positions.
  auto pointer = [&] { return Vec2(Widget("pnlUi/pnlTutorial/imgTutoPointer").position()); };
  auto at = [&](const char* path) { return Vec2(Widget(path).position()); };
  EXPECT_TRUE(Widget("pnlUi/pnlTutorial/imgTutoPointer").gameObject().activeSelf());
  // The y axis points up, so the pointer stands 77 units below the brake picture.
  EXPECT_EQ(pointer(), at("pnlUi/btnBreakAccel/imgBreak") - Vec2(0, 77));

  RunControl* pedals = Widget("pnlUi/btnBreakAccel").gameObject().GetComponent<RunControl>();
  RunControl* gear = Widget("pnlUi/btnGear").gameObject().GetComponent<RunControl>();
  // The brake step is answered in order: pedals to state 2, a redraw, the engine button, then
  // pedals back to 0. Only after that is the pointer expected at the lever.
  pedals->SetCursor(2);
  run.Refresh();
  run.OnClickEngine();
  pedals->SetCursor(0);
  run.Refresh();
  // State 3 is P and the lesson asks for D, so the pointer must still be waiting 30 units to the
  // right of the letter.
  EXPECT_EQ(gear->GetState(), 3) << "still in P";
  EXPECT_EQ(pointer(), at("pnlUi/btnGear/imgGearD") + Vec2(30, 0));

  // State 0 is D, which answers the lever step and sends the pointer on to the accelerator.
  gear->SetCursor(0);
  run.Refresh();
  EXPECT_EQ(pointer(), at("pnlUi/btnBreakAccel/imgAccel"));
}

// The hand taps along (1, -2) at the pedals and sideways at the lever, mirrored where the lever sits on
// the left, and rings the control every step waits for.
TEST_F(HudTemplate, TheLessonPointerBouncesTowardEachControlAndMirrorsForTheLeftLever) {
  // Scaled to a length of 20, the same as the sideways jump: about (8.9, -17.9). The checks below
  // compare it exactly, without a tolerance.
  const Vec3 pedal = glm::normalize(Vec3(1, -2, 0)) * 20.f;
  struct Case {
    int layout;
    Vec3 gearJump;
    float handScaleY;
  };
  // Layout 0 has the lever on the right and layout 1 on the left, so the second case turns both
  // the jump and the hand's vertical scale around.
  OnFreshRuns({Case{0, Vec3(-20, 0, 0), 1}, Case{1, Vec3(20, 0, 0), -1}}, [&](const Case& c) {
    SCOPED_TRACE(c.layout);
    progress->controlType = c.layout;
    GameView& run = Start(GameMode::GM_STAGE, 1, Description(20, Missions("GoalMObject", 1)));
    RunSeconds(0.3f);
    Transform& object = Widget("pnlUi/pnlTutorial/imgTutoPointer");
    auto* pointer = object.gameObject().GetComponent<TutorialPointerImage>();
    ASSERT_NE(pointer, nullptr);
    // The children are found by position through the constants of the pointer's class, so the
    // template's child order has to agree with them.
    Transform& hand = *object.GetChild(TutorialPointerImage::kHandChild);
    EXPECT_EQ(pointer->jumpPos(), pedal);
    EXPECT_EQ(object.gameObject().GetComponent<ui::CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(object.GetChild(TutorialPointerImage::kFirstTouchChild)->gameObject().activeSelf());

    RunControl* pedals = Widget("pnlUi/btnBreakAccel").gameObject().GetComponent<RunControl>();
    pedals->SetCursor(2);
    run.Refresh();
    run.OnClickEngine();
    pedals->SetCursor(0);
    run.Refresh();
    EXPECT_EQ(pointer->jumpPos(), c.gearJump);
    EXPECT_EQ(hand.localScale().y, c.handScaleY);

    Widget("pnlUi/btnGear").gameObject().GetComponent<RunControl>()->SetCursor(0);
    run.Refresh();
    EXPECT_EQ(pointer->jumpPos(), pedal);
    // The flip belongs to the lever step alone: at the accelerator the hand is upright again in
    // both layouts.
    EXPECT_EQ(hand.localScale().y, 1);
    // Pedal state 1 answers the last step. The finished pointer is checked by its alpha of 0,
    // having started at 1.
    pedals->SetCursor(1);
    run.Refresh();
    EXPECT_EQ(object.gameObject().GetComponent<ui::CanvasGroup>()->alpha, 0) << "the lesson is over";
  });
}

}  // namespace
