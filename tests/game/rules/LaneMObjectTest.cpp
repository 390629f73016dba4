/*
 * Tests the lane-change mission by placing a scripted car on a real road and stepping the engine
 * one check period at a time. Mission supplies the list of distances to drive, CarAt sets where
 * the car is, and Step lets the mission look at it. Outcomes are read from the mission's own
 * fields and from the recorder, whose order string gains an M for a mission report and an L for a
 * lane report. A road has to be built before CarAt is used, because the path is looked up on the
 * object named "Plane".
 */
#include <set>

#include "RuleFixture.h"
#include "engine/core/Random.h"
#include "game/world/LaneMObject.h"

using namespace holm;
using namespace holm::ruletest;

namespace {

class LaneMissionTest : public RuleTest {
 protected:
  void SetUp() override {
    // The base set-up goes first because it creates the recorder and adds the audio system.
    RuleTest::SetUp();
    car = test::MakePlayerCar();
    group = GameObject::Create("MissionObject", &GameObject::Create("GameRoot")->transform());
  }

  LaneMObject& Mission(std::vector<int> distances) {
    GameObject* copy = Place("Prefabs/InGame/MissionObject/LaneMObject", group);
    auto* lane = copy->GetComponent<LaneMObject>();
    // The list is set before the first Step, so the mission starts with the test's distances. They
    // are used from the front, one for each unit to clear.
    lane->moveDistanceList = std::move(distances);
    return *lane;
  }

  // The car measured `side` units to the right of the road `distance` along it.
  void CarAt(float distance, float side) {
    const VertexPath& path = RoadPath();
    const Vec3 right = Math::AngleAxis(90, Math::Up) * path.GetDirectionAtDistance(distance);
    // Distance and position are set together so that they describe the same spot; a test that
    // changed only one would give the mission a car in two places.
    car->distance = distance;
    car->position = path.GetPointAtDistance(distance) + right * side;
  }

  // One check period.
  void Step() { engine.Frame(0.21f); }

  ScriptedPlayerCar* car = nullptr;
  GameObject* group = nullptr;
};

// Centres of the first two lanes: lane 1 runs from 0.7 to 4.7 and lane 2 from 4.7 to 8.7.
constexpr float kLane1 = 2.7f, kLane2 = 6.7f;
// Between two steps 5 along the road and across one lane.
const float kDiagonal = std::sqrt(5.f * 5.f + 4.f * 4.f);

}  // namespace

TEST(LaneIndex, BandsOfFourWithTheLowerLaneWinningAtAnEdge) {
  // An edge such as 4.7 belongs to lane 1 and 4.71 to lane 2. The outer edge 0.7 still counts as
  // lane 1, and 0 stands for a place outside the four lanes on either side.
  const std::pair<float, int> cases[] = {{0.69f, 0}, {0.7f, 1},  {2.7f, 1},   {4.7f, 1},  {4.71f, 2}, {8.7f, 2},
                                         {8.71f, 3}, {12.7f, 3}, {12.71f, 4}, {16.7f, 4}, {16.71f, 0}};
  for (const auto& [w, lane] : cases) EXPECT_EQ(LaneMObject::GetLaneIndex(w), lane) << w;
  // 10.7 is the middle of lane 3, which runs from 8.7 to 12.7, so the fractional index is exactly
  // 3 there.
  EXPECT_FLOAT_EQ(LaneMObject::GetLaneIndex_Float(10.7f), 3.f);
}

TEST_F(LaneMissionTest, FirstTargetIsAnyLaneOfTheRoadButTheNearest) {
  struct Row {
    int level;
    float side;
    std::set<int> targets;
  };
  const Row rows[] = {{2, kLane1, {2}}, {2, kLane2, {1}}, {3, kLane2, {1, 3}}, {4, 14.7f, {1, 2, 3}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    BuildRoad(row.level, {"_A4"});
    std::set<int> seen;
    // The target is picked at random, so the row is repeated with 24 fixed seeds and the lanes
    // seen are collected. The final set must match exactly: a missing lane fails as well as a
    // forbidden one.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
      Random::Global().Seed(seed);
      LaneMObject& lane = Mission({50});
      CarAt(40, row.side);
      Step();
      seen.insert(lane.targetLaneIndex);
      DestroyImmediate(&lane.gameObject());
    }
    EXPECT_EQ(seen, row.targets);
    // RoadPath finds the road by name, so the old one has to go before the next row builds its
    // own.
    DestroyImmediate(GameObject::Find("Plane"));
  }
}

TEST_F(LaneMissionTest, DistanceCountsOnlyInTheTargetLaneAndEachClearPicksTheOtherLane) {
  BuildRoad(2, {"_A4", "_A4"});
  LaneMObject& lane = Mission({20, 12});
  // The mission destroys itself at the end, which leaves the lane reference dangling. The handle
  // can still be tested then.
  Handle<GameObject> mission(&lane.gameObject());

  CarAt(50, kLane1);
  Step();
  EXPECT_EQ(lane.targetLaneIndex, 2);
  EXPECT_EQ(reports->order, "ML");

  struct Row {
    float distance, side;
    float moveDistance;
    int target;
    bool inTarget, cleared;
  };
  // A step along and across adds sqrt(41), about 6.403, and a straight one adds 5. The first unit
  // goes 6.403, 11.403, holds there for two steps in the wrong lane, then 17.806. At 80 it reaches
  // 22.806, which clears the 20; the surplus is dropped and counting restarts from 0.
  const Row rows[] = {
      {55, kLane2, kDiagonal, 2, true, false},         {60, kLane2, kDiagonal + 5, 2, true, false},
      {65, kLane1, kDiagonal + 5, 2, false, false},    {70, kLane1, kDiagonal + 5, 2, false, false},
      {75, kLane2, 2 * kDiagonal + 5, 2, true, false}, {80, kLane2, 0, 1, false, true},
      {85, kLane1, kDiagonal, 1, true, false},         {90, kLane1, kDiagonal + 5, 1, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.distance);
    CarAt(row.distance, row.side);
    Step();
    EXPECT_NEAR(lane.moveDistance, row.moveDistance, 1e-3f);
    EXPECT_EQ(lane.targetLaneIndex, row.target);
    const LaneReport& report = reports->lanes.back();
    EXPECT_EQ(report.laneIndex, row.target);
    // The front of the list is the unit now being driven: 20 - 6.403 = 13.597 in the first row,
    // but 12 in the clearing row, where the 20 has already been removed.
    EXPECT_NEAR(report.laneDistance, std::max(lane.moveDistanceList.front() - row.moveDistance, 0.f), 1e-3f);
    EXPECT_FLOAT_EQ(report.timeDelay, 0.2f);
    EXPECT_EQ(report.remainMissionCount, static_cast<int>(lane.moveDistanceList.size()));
    EXPECT_EQ(report.isMissionProgressing, row.inTarget);
    EXPECT_EQ(report.isClear, row.cleared);
  }
  // One M and six L up to 75, then M before L for the clear at 80, and one L for each of the last
  // two rows.
  EXPECT_EQ(reports->order, "MLLLLLLMLLL");
  EXPECT_EQ(reports->missions.size(), 2u);

  // The last unit: a mission report and no lane report; the next frame ends the mission.
  CarAt(95, kLane1);
  // This step brings the count to 16.403, past the 12 of the second unit.
  Step();
  EXPECT_TRUE(lane.moveDistanceList.empty());
  EXPECT_EQ(reports->order, "MLLLLLLMLLLM");
  Step();
  EXPECT_EQ(reports->order, "MLLLLLLMLLLMLM");
  const LaneReport& end = reports->lanes.back();
  EXPECT_TRUE(end.laneIndex == 0 && end.laneDistance == 0 && end.timeDelay == 0 && end.remainMissionCount == 0 &&
              !end.isMissionProgressing && end.isClear);
  EXPECT_EQ(reports->missions.back(), (MissionReport{false, true}));
  EXPECT_EQ(reports->missionGroupSizes, (std::vector<int>{1, 1, 1, 0})) << "out of the group before the last report";
  EXPECT_FALSE(mission);
  // A further step must add nothing to the order, since the mission is gone.
  Step();
  EXPECT_EQ(reports->order, "MLLLLLLMLLLMLM");
}

TEST_F(LaneMissionTest, TutorialTargetWaitsForARoadDistanceThenMarksTheTargetLaneOnce) {
  BuildRoad(2, {"_A4", "_A4"});
  LaneMObject& lane = Mission({100});
  lane.isTutorial = true;
  // At the start of the road the flag stays set and no marker appears, although the check has run.
  CarAt(0, kLane1);
  Step();
  EXPECT_TRUE(lane.isTutorial);
  EXPECT_EQ(lane.transform().childCount(), 0);

  CarAt(40, kLane1);
  Step();
  // The second step at the same place would add another child if the marker were placed more than
  // once.
  Step();
  EXPECT_FALSE(lane.isTutorial);
  ASSERT_EQ(lane.transform().childCount(), 1);
  const VertexPath& path = RoadPath();
  // The marker lies 30 ahead of the car at 40, so direction and point are both taken at 70, where
  // the road may be turned differently from the car's spot.
  const Vec3 right = Math::AngleAxis(90, Math::Up) * path.GetDirectionAtDistance(70);
  // Lane 2 is the target: its centre 6.7 to the right, 30 ahead, sunk 1.9.
  const Vec3 expected = path.GetPointAtDistance(70) - Vec3(0, 1.9f, 0) + right * 6.7f;
  EXPECT_LT(glm::length(lane.transform().GetChild(0)->position() - expected), 1e-3f);
}
