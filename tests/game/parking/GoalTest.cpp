// The finish line: one clear however often the car crosses, the finish model of the road's level,
// and the road distance still to drive.
#include "ParkingFixture.h"
#include "engine/path/PathCreator.h"
#include "game/stage/MapTool.h"
#include "game/world/GoalObject.h"

using namespace holm;
using namespace holm::parkingtest;

namespace {

constexpr const char* kGoal = "Prefabs/InGame/MissionObject/GoalMObject";

class GoalTest : public ParkingTest {
 protected:
  // A road of `level`, as its builder and its start piece say; its reference path is a loop.
  void MakeRoad(int level) {
    // The road goes under the same root as the mission group, not inside it, so it does not add to
    // the group size recorded with a clear.
    GameObject* plane = GameObject::Create("Plane", &missionGroup->transform().parent()->gameObject().transform());
    GameObject::Create(std::to_string(level) + "_C3", &plane->transform());
    plane->AddComponent<MapTool>()->roadLevel = level;
    plane->AddComponent<PathCreator>()->SetBezierPath(
        BezierPath({{0, 0, 0}, {0, 0, 200}, {40, 0, 200}, {40, 0, 0}}, true));
    path = plane->GetComponent<PathCreator>();
  }

  PathCreator* path = nullptr;
};

TEST_F(GoalTest, CrossingTwiceClearsOnceAndTheGoalStays) {
  MakeRoad(4);
  GameObject* goal = Place(kGoal, missionGroup, {0, 0, 100});
  Handle<GameObject> alive(goal);
  Settle();
  // The car stands on the goal three times, with a stop 20 m beyond it and one 20 m before it in
  // between.
  for (float z : {100.f, 120.f, 100.f, 80.f, 100.f}) DriveTo({0, 0, z});
  EXPECT_EQ(reports->Clears(), 1);
  EXPECT_EQ(reports->clearGroupSizes, std::vector<int>{0}) << "out of the mission group before the report";
  EXPECT_TRUE(alive) << "the goal is not destroyed";
  EXPECT_TRUE(goal->GetComponent<GoalObject>()->isPass);
}

TEST_F(GoalTest, ShowsOnlyTheFinishModelOfTheRoadLevel) {
  for (int level : {2, 3, 4}) {
    SCOPED_TRACE(level);
    // MakeRoad gives each road the same name, so the previous one has to go first or two roads of
    // different levels would stand in the scene.
    if (GameObject* old = GameObject::Find("Plane")) DestroyImmediate(old);
    MakeRoad(level);
    GameObject* goal = Place(kGoal, missionGroup, {0, 0, 100});
    Settle();
    for (int model : {2, 3, 4})
      EXPECT_EQ(goal->transform().Find(std::to_string(model) + "_finish")->gameObject().activeSelf(), model == level);
    DestroyImmediate(goal);
  }
}

TEST_F(GoalTest, ReportsTheRoadDistanceLeftEveryPeriod) {
  MakeRoad(3);
  const Vec3 at{0, 0, 150};
  Place(kGoal, missionGroup, at);
  const float goalDistance = path->path().GetClosestDistanceAlongPath(at);
  // Both car distances used below, 40 and 100, must lie before the goal for the expected
  // remainders to be positive.
  ASSERT_GT(goalDistance, 100);
  car->distance = 40;
  // 61 frames at 60 a second last just over one second, room for five periods of 0.2 s.
  engine.RunFrames(61);
  ASSERT_EQ(reports->distances.size(), 5u);
  for (const DistanceReport& r : reports->distances) {
    EXPECT_NEAR(r.distance, goalDistance - 40, 1e-3f);
    EXPECT_FLOAT_EQ(r.timeDelay, 0.2f);
  }
  car->distance = 100;
  // 13 frames last about 0.217 s, longer than one period, so the last report was made with the new
  // distance.
  engine.RunFrames(13);
  EXPECT_NEAR(reports->distances.back().distance, goalDistance - 100, 1e-3f);
}

TEST_F(GoalTest, InitPosPutsTheGoalHalfwayAlongTheRoadFacingItsWay) {
  MakeRoad(2);
  // The goal starts off the road and turned by 33 degrees, so the checks below depend on InitPos
  // moving it.
  GameObject* goal = Place(kGoal, missionGroup, {7, 3, -9}, 33);
  auto* object = goal->GetComponent<GoalObject>();
  object->InitPos();
  const VertexPath& road = path->path();
  const float half = road.length() / 2;
  EXPECT_LT(glm::length(goal->transform().position() - road.GetPointAtDistance(half)), 1e-3f);
  // A dot product above 0.9999 allows less than one degree between the two directions.
  EXPECT_GT(glm::dot(goal->transform().forward(), road.GetDirectionAtDistance(half)), 0.9999f);
}

}  // namespace
