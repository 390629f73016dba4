/*
 * Checks the whole path from a stage number to a running game scene: choosing the description,
 * laying the road and its buildings, placing objects and missions, handing out car-path records
 * and starting the run controller. SetStage returns once the loader reaches its wait for the next
 * frame, so most tests inspect the result at once. Tests about removed objects run frames first.
 * The first test follows one sound fixture stage from end to end, and the others take up single
 * rules such as mode, mission order, time limit and rebuilding.
 */
#include <set>

#include "StageTestBase.h"
#include "engine/path/PathCreator.h"
#include "game/stage/MapTool.h"
#include "game/world/CarPathObject.h"
#include "game/world/CartObject.h"
#include "game/world/GeneratePath.h"
#include "game/world/ParkingArea.h"
#include "game/world/TrafficLightObject.h"

using namespace holm;
using namespace holm::stagetest;

namespace {

// Returns the names in sibling order, so one comparison covers the number of children, their names
// and their order.
std::vector<std::string> ChildNames(const Transform& parent) {
  std::vector<std::string> names;
  for (const Transform* child : parent.children()) names.push_back(child->gameObject().name);
  return names;
}

}  // namespace

TEST_F(StageTest, FixtureStageJoinsItsRoadEndToEndAndPlacesEveryList) {
  // Started before the load, so that the last check can require a single line for all of it.
  LogCapture log;
  Options caller;
  // An option the loader does not need itself; it must reach the run controller beside the ones
  // the loader adds.
  caller.Set("retry", true);
  SetStage(GameMode::GM_STAGE, 1, caller);

  // The start piece comes first, the description's pieces follow in order, named without "(n)".
  Transform& plane = Group("Plane");
  ASSERT_EQ(ChildNames(plane), (std::vector<std::string>{"4_C3", "4_A1", "4_B3", "4_A2", "4_D1", "4_A1"}));
  // The start piece is turned around, so the road's heading comes from its end marker and not from
  // the piece's own forward direction.
  EXPECT_NEAR(plane.GetChild(0)->localEulerAngles().y, 180, 1e-3);
  // Starts at 1 because the start piece has no piece before it. Position and heading are compared
  // in world space, so errors would add up along the road and show at the later pieces.
  for (int i = 1; i < plane.childCount(); ++i) {
    const Transform& end = *plane.GetChild(i - 1)->Find("endPosition");
    const Transform& piece = *plane.GetChild(i);
    ExpectNear(piece.position(), end.position(), 1e-3f, "start of piece " + std::to_string(i));
    ExpectNear(piece.forward(), end.forward(), 1e-3f, "heading of piece " + std::to_string(i));
    EXPECT_EQ(piece.parent(), &plane);
  }
  // Scales given by the description stay; the 90-degree curve turns the rest of the road.
  ExpectNear(plane.GetChild(5)->localScale(), Vec3(2, 1, 1), 1e-5f, "scale of the last piece");
  ExpectNear(plane.GetChild(3)->forward(), Vec3(1, 0, 0), 1e-3f, "heading after the left curve");
  // Twelve equals two seconds for each of the six pieces, with the start piece counted.
  EXPECT_EQ(plane.gameObject().GetComponent<MapTool>()->GetRemainTime(), 12);

  // The road's reference path runs through the pieces: 6 starts and 5 curve points out, 4 ends and
  // 5 curve points back.
  const BezierPath& road = plane.gameObject().GetComponent<PathCreator>()->bezierPath();
  // The count must be right before single anchors are read: 6 + 5 + 4 + 5 = 20.
  ASSERT_EQ(road.NumAnchorPoints(), 20);
  // Road anchors are local to the plane and have to be converted before they are compared with a
  // piece's world position. Anchor 1 lies at the start of piece 1, shifted 0.1 to its right.
  ExpectNear(plane.TransformPoint(road.GetAnchorPoint(1)),
             plane.GetChild(1)->position() + plane.GetChild(1)->right() * 0.1f, 1e-3f, "road anchor 1");

  // The parking piece got its layout in place of what the template held.
  Transform* parking = plane.GetChild(4)->Find("ParkingArea");
  // A leftover placeholder would show up here as a second name.
  ASSERT_EQ(ChildNames(*parking), std::vector<std::string>{"P001"});
  EXPECT_EQ(parking->GetChild(0)->gameObject().GetComponentsInChildren<ParkingArea>().size(), 2u);

  // One building per piece at the piece's placement.
  Transform& buildings = Group("Plane_RoadBuilding");
  ASSERT_EQ(buildings.childCount(), 6);
  // Only the start piece and 4_B3 have a predictable building. The variants of the others are
  // drawn at random, so for them just the placement is checked.
  EXPECT_EQ(buildings.GetChild(0)->gameObject().name, "4_C3_B1");
  EXPECT_EQ(buildings.GetChild(2)->gameObject().name, "4_B3_B1");
  for (int i = 0; i < 6; ++i)
    ExpectNear(buildings.GetChild(i)->position(), plane.GetChild(i)->position(), 1e-3f, "building");

  // Objects: the car path on the joined road with its options; the light and the cart.
  auto* carPath = First<CarPathObject>("Object");
  ASSERT_NE(carPath, nullptr);
  EXPECT_EQ(carPath->carType, CarType::CarType_Bus);
  EXPECT_EQ(carPath->carSpeed, 6.f);
  // Distances along the path are plain integers and are not divided by ten as the speed is.
  EXPECT_EQ(carPath->distanceTravelledList, (std::vector<int>{150, 400}));
  const BezierPath& lane = carPath->GetComponent<PathCreator>()->bezierPath();
  ASSERT_EQ(lane.NumAnchorPoints(), 20);
  // Anchor 1 again belongs to piece 1, now 6.7 to the right for lane 2. These anchors are compared
  // with world positions directly, without the conversion the road path needed.
  ExpectNear(lane.GetAnchorPoint(1), plane.GetChild(1)->position() + plane.GetChild(1)->right() * 6.7f, 1e-3f,
             "lane 2 anchor 1");
  EXPECT_EQ(Child("Object", 1).gameObject().GetComponent<TrafficLightObject>()->awakeLength, 30.f);
  EXPECT_EQ(Child("Object", 2).gameObject().GetComponent<CartObject>()->distance, 15.f);

  // Arrows: the goal leads the chain, the second arrow waits hidden under the first.
  Transform& missions = Group("MissionObject");
  // Arrows are missing from this list because they have been moved below the mission they lead to.
  ASSERT_EQ(ChildNames(missions), (std::vector<std::string>{"GoalMObject", "CarMObject"}));
  Transform* first = missions.GetChild(0)->Find("ArrowMObject");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->gameObject().activeSelf());
  // Moving the arrow under the goal must not shift it in the world, so its local position has to
  // be adapted to the new parent.
  ExpectNear(first->position(), Vec3(0, 0, 30), 1e-3f, "first arrow keeps its place");
  Transform* second = first->Find("ArrowMObject");
  ASSERT_NE(second, nullptr);
  // Only the head of a chain is active; each following arrow is a hidden child of the one before
  // it.
  EXPECT_FALSE(second->gameObject().activeSelf());

  // Car-path records go to the car paths of "Object", then of "MissionObject", one each.
  EXPECT_EQ(carPath->centerDistanceList.size(), 3u);
  EXPECT_EQ(carPath->leftBlinkIndex, (std::vector<int>{12, 14}));
  auto* missionPath = missions.GetChild(1)->gameObject().GetComponent<CarPathObject>();
  // The mission path holds the data of the second record, as the path in "Object" has already
  // taken the first.
  EXPECT_EQ(missionPath->rightBlinkIndex, std::vector<int>{40});
  EXPECT_TRUE(missionPath->isCheckBlockIndex);

  EXPECT_EQ(ChildNames(Group("Player")), std::vector<std::string>{"PlayerCar"});

  // The run controller got the caller's options with the mode and stage, then its second set-up.
  RecordingGameView* view = View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->initializeCount, 1);
  EXPECT_TRUE(view->received.Get<bool>("retry"));
  // The fallback differs from the expected mode on purpose of the check: if the key were missing,
  // GM_MULTI would come back and the test would fail.
  EXPECT_EQ(view->received.Get<GameMode>("gameMode", GameMode::GM_MULTI), GameMode::GM_STAGE);
  EXPECT_EQ(view->received.Get<int>("stageNumber"), 1);
  EXPECT_TRUE(view->setChild2AfterInitialize);
  UIManager* ui = UIManager::Instance();
  EXPECT_TRUE(ui->IsTopView("GameView"));
  // A count of 1 means that the loading cover has left the stack and is not merely hidden below
  // the game view.
  EXPECT_EQ(ui->viewStackCount(), 1);
  EXPECT_EQ(Time::timeScale(), 1.f);
  // A sound stage logs nothing but the end of loading.
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"GameScene_4"});
}

TEST_F(StageTest, SceneFileChildrenOfTheUiRootGoAtStartWhileTheViewsStay) {
  SetStage(GameMode::GM_STAGE, 1);
  // The loader is still waiting for the next frame when SetStage returns, so the scene needs to
  // advance before its children are judged.
  _world->engine.Frame(1 / 60.f);
  _world->engine.Frame(1 / 60.f);
  Transform& uiRoot = _world->scene()->transform();
  EXPECT_EQ(uiRoot.Find("EditorPreview"), nullptr);
  ASSERT_NE(uiRoot.Find("GameView"), nullptr);
  EXPECT_TRUE(uiRoot.Find("GameView")->gameObject().activeSelf());
}

TEST_F(StageTest, DescriptionPathFollowsTheMode) {
  struct Case {
    GameMode gm;
    int stage;
    const char* path;
  };
  // The stage mode uses the bare number, the multi mode pads it to two digits after an M (7 gives
  // M07), and the challenge mode ignores it.
  for (const Case& c :
       {Case{GameMode::GM_STAGE, 7, "Json/mapData/7"}, Case{GameMode::GM_STAGE, 125, "Json/mapData/125"},
        Case{GameMode::GM_MULTI, 7, "Json/mapData/M07"}, Case{GameMode::GM_MULTI, 30, "Json/mapData/M30"},
        Case{GameMode::GM_CHALLENGE, 7, "Json/mapData/challenge"}})
    EXPECT_EQ(GameScene::GetStageDataPath(c.gm, c.stage), c.path);

  // The loader reads that path: M07 sets its own time limit.
  SetStage(GameMode::GM_MULTI, 7);
  // A limit of 45 is odd, so it cannot be the two seconds per piece used when a description sets
  // no limit.
  EXPECT_EQ(Group("Plane").gameObject().GetComponent<MapTool>()->GetRemainTime(), 45);
}

TEST_F(StageTest, ChallengeKeepsOneMissionChosenAtRandom) {
  std::set<std::string> kept;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    // The mission is drawn during the load, so the seed must be set first. Twelve fixed seeds give
    // the same choices on each run.
    Random::Global().Seed(seed);
    SetStage(GameMode::GM_CHALLENGE, 3);
    ASSERT_EQ(Group("MissionObject").childCount(), 1);
    kept.insert(Child("MissionObject", 0).gameObject().name);
  }
  // At least three different missions must be kept over the seeds, so always taking the first or
  // the last would fail.
  EXPECT_GE(kept.size(), 3u);
  // The stage mode keeps every mission of the same description.
  SetStage(GameMode::GM_STAGE, 1);
  EXPECT_EQ(Group("MissionObject").childCount(), 2);
}

TEST_F(StageTest, ArrowRunsChainUnderTheNextMissionAndATrailingRunStaysOnTop) {
  // Runs of two, one and no arrows stand before the three missions, and a run of two follows the
  // last. The "(n)" suffixes only keep the entries apart and are gone from the object names.
  Build(R"json({ "roadLevel": 4, "InGameMissionObject": [
      { "Name": "ArrowMObject" }, { "Name": "ArrowMObject (1)" }, { "Name": "GoalMObject" },
      { "Name": "ArrowMObject (2)" }, { "Name": "ParkingMObject" }, { "Name": "GoalMObject (1)" },
      { "Name": "ArrowMObject (3)" }, { "Name": "ArrowMObject (4)" } ] })json");
  Transform& missions = Group("MissionObject");
  ASSERT_EQ(ChildNames(missions),
            (std::vector<std::string>{"GoalMObject", "ParkingMObject", "GoalMObject", "ArrowMObject"}));
  // The run goes below the mission that follows it, after the child the goal's template already
  // has.
  EXPECT_EQ(ChildNames(*missions.GetChild(0)), (std::vector<std::string>{"4_finish", "ArrowMObject"}));
  EXPECT_EQ(missions.GetChild(0)->Find("ArrowMObject")->childCount(), 2);  // its own child and the next arrow
  EXPECT_EQ(ChildNames(*missions.GetChild(1)), std::vector<std::string>{"ArrowMObject"});
  // No arrow stands between ParkingMObject and this goal, so it has only its template's child.
  EXPECT_EQ(missions.GetChild(2)->childCount(), 1);
  Transform& trailing = *missions.GetChild(3);
  // With no mission after it, the run's first arrow takes the top place and stays visible, while
  // the second waits hidden below it as in any other chain.
  EXPECT_TRUE(trailing.gameObject().activeSelf());
  ASSERT_NE(trailing.Find("ArrowMObject"), nullptr);
  EXPECT_FALSE(trailing.Find("ArrowMObject")->gameObject().activeSelf());
}

TEST_F(StageTest, MissingTemplateEndsItsListOnly) {
  Build(R"json({ "roadLevel": 4,
      "InGameObject": [ { "Name": "Cart" }, { "Name": "NoSuchThing" }, { "Name": "Cart (1)" } ],
      "InGameMissionObject": [ { "Name": "GoalMObject" }, { "Name": "ParkingMObject" } ] })json");
  // The third entry would also be named "Cart" after its suffix is removed, so a single name
  // proves that the list ended at the unknown one.
  EXPECT_EQ(ChildNames(Group("Object")), std::vector<std::string>{"Cart"});
  // The mission list is read independently, so both of its entries are still placed.
  EXPECT_EQ(Group("MissionObject").childCount(), 2);
}

TEST_F(StageTest, TimeLimitIsTheDescriptionsOrTwoSecondsPerPiece) {
  std::string eleven;
  for (int i = 0; i < 11; ++i) eleven += std::string(i ? "," : "") + R"json({ "Name": "4_A1" })json";
  // Eleven pieces and the start piece make twelve, and twice that is 24. Zero and negative limits
  // count as not given; 30 is used as it stands.
  for (auto [remainCount, expected] : {std::pair{0, 24}, std::pair{-5, 24}, std::pair{30, 30}}) {
    Build(R"json({ "roadLevel": 4, "remainCount": )json" + std::to_string(remainCount) +
          R"json(, "InGamePlane": [)json" + eleven + "] }");
    EXPECT_EQ(Group("Plane").gameObject().GetComponent<MapTool>()->GetRemainTime(), expected) << remainCount;
  }
}

TEST_F(StageTest, BuildingTheStageAgainLeavesNothingOfTheFirstBehind) {
  SetStage(GameMode::GM_STAGE, 1);
  // The frame lets the loader finish and pending removals happen, so the count taken next is that
  // of a settled stage.
  _world->engine.Frame(1 / 60.f);
  const size_t objects = _world->engine.world().objectCount();
  for (int i = 0; i < 3; ++i) {
    SetStage(GameMode::GM_STAGE, 1);
    _world->engine.Frame(1 / 60.f);
    // Three rebuilds are compared with the same first count, so even one object left over per
    // rebuild would show.
    EXPECT_EQ(_world->engine.world().objectCount(), objects) << "rebuild " << i;
  }
}
