// The car-path object: the cars it makes, the tutorial mark, and the overtaking of mission cars.
#include "TrafficFixture.h"
#include "engine/core/Random.h"
#include "game/data/MetaInfo.h"

using namespace holm;
using namespace holm::traffictest;

TEST_F(TrafficTest, CarsAreMadeFromTheTemplatesOfThePathsType) {
  struct Case {
    CarType type;
    float triggerLength;
  };
  for (const Case& c : {Case{CarType::CarType_Car, 8}, Case{CarType::CarType_Bus, 16}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    CarPathObject& path = MakeCarPath({30, 90}, 7);
    path.carType = c.type;
    // A leftover of another type is replaced in its place.
    GameObject::Create("NotACar", &path.transform());
    Run(0.1f);
    ASSERT_EQ(path.transform().childCount(), 2);
    for (int i = 0; i < 2; ++i) {
      GameObject& holder = path.transform().GetChild(i)->gameObject();
      EXPECT_TRUE(path.CheckCarName(holder.name)) << holder.name;
      EXPECT_EQ(holder.layer(), Layers::NameToLayer("PatrolObject"));
      auto* box = holder.GetComponent<BoxCollider>();
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isTrigger());
      EXPECT_EQ(box->size(), Vec3(2, 2, c.triggerLength));
      EXPECT_EQ(box->center(), Vec3(0, 1.5f, 2));
      auto* body = holder.GetComponent<Rigidbody>();
      ASSERT_NE(body, nullptr);
      EXPECT_TRUE(body->isKinematic());
      EXPECT_FALSE(body->useGravity());
      ASSERT_GE(holder.transform().childCount(), 1);
      EXPECT_EQ(holder.transform().GetChild(0)->gameObject().name, holder.name);
      CarPathFollowObject& car = Car(path, i);
      EXPECT_FLOAT_EQ(car.speed, 7);
      EXPECT_NEAR(car.distanceTravelled, (i == 0 ? 30 : 90) + 7 * 0.1f, 0.15f);
    }
    DestroyImmediate(&path.gameObject());
  }
}

TEST_F(TrafficTest, CarNamesComeFromTheTypesListOnly) {
  CarPathObject& path = MakeCarPath({}, 5);
  path.carType = CarType::CarType_Bus;
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(path.CheckCarName(path.GetCarName()));
  EXPECT_TRUE(path.CheckCarName("Bus_16"));
  EXPECT_FALSE(path.CheckCarName("Car_Van1"));
  EXPECT_FALSE(path.CheckCarName("Bus_1"));
}

TEST_F(TrafficTest, TheTutorialTargetGoesOnTheSoleFrontmostStartOnly) {
  struct Case {
    std::vector<int> starts;
    int marked;  // index of the car with the target, -1 for none
  };
  for (const Case& c : {Case{{400, 150, 300}, 1}, Case{{150, 150}, -1}, Case{{150}, 0}}) {
    SCOPED_TRACE(c.starts.size());
    CarPathObject& path = MakeCarPath(c.starts, 0);
    path.isTutorial = true;
    Run(0.05f);
    for (int i = 0; i < static_cast<int>(c.starts.size()); ++i) {
      bool hasTarget = false;
      for (Transform* child : path.transform().GetChild(i)->children())
        hasTarget |= child->gameObject().name == "Object_TutorialTarget";
      EXPECT_EQ(hasTarget, i == c.marked) << "car " << i;
    }
    DestroyImmediate(&path.gameObject());
  }
}

class MissionTrafficTest : public TrafficTest {
 public:
  void SetUp() override {
    GameObject* root = GameObject::Create("GameRoot");
    group = &GameObject::Create("MissionObject", &root->transform())->transform();
    reports = test::MakeRunReports();
    player = test::MakePlayerCar();
  }

  // A mission path of standing cars whose road distance is its path distance up to `mapEnd`.
  CarPathObject& MakeMission(std::vector<int> starts, float mapEnd) {
    CarPathObject& path = MakeCarPath(std::move(starts), 0, "CarMObject", group);
    path.isMission = true;
    CarPath record;
    for (float k = 0; k <= mapEnd; k += 50) record.centerDistanceList[k] = k * 0.8f;
    path.ReadCarPathList(record);
    return path;
  }
  // Just over 0.2 s: one overtaking test.
  void Check() { engine.RunFrames(13, kFrame); }

  Transform* group = nullptr;
  RecordingRunReports* reports = nullptr;
  ScriptedPlayerCar* player = nullptr;
};

// The player's place on the path blends the two map entries around it; beyond the last pair it is
// the last value. Cars 5 to 100 units behind that place are overtaken.
TEST_F(MissionTrafficTest, OvertakenCarsAreThoseJustBehindThePlayersPlaceOnThePath) {
  struct Case {
    const char* what;
    float playerRoadDistance;
    std::vector<int> starts;
    std::vector<bool> cleared;
  };
  // Map: 0 -> 0, 50 -> 40, 100 -> 80, 150 -> 120.
  const std::vector<Case> cases{
      {"between 50 and 100: 60 on the path", 75, {54, 56, 1, 70}, {true, false, true, false}},
      {"beyond the last pair: the last value, 120", 170, {114, 116, 19, 21}, {true, false, false, true}},
      {"on a key", 100, {74, 76}, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player->distance = c.playerRoadDistance;
    CarPathObject& path = MakeMission(c.starts, 150);
    std::vector<Handle<GameObject>> cars;
    Run(0.05f);
    for (Transform* child : path.transform().children()) cars.emplace_back(&child->gameObject());
    Check();
    for (size_t i = 0; i < cars.size(); ++i) EXPECT_EQ(!cars[i], c.cleared[i]) << "car at " << c.starts[i];
    DestroyImmediate(&path.gameObject());
  }
}

TEST_F(MissionTrafficTest, CarsAreClearedOneByOneAndTheEmptyPathLeavesTheGroup) {
  CarPathObject& path = MakeMission({20, 25, 80}, 400);
  Handle<GameObject> pathObject(&path.gameObject());
  // Road 40 is 32 on the path: the cars at 20 and 25 are both overtaken, but a test that removes a car
  // moves on to the next index, so the second is only seen by the next test.
  player->distance = 40;
  Check();
  EXPECT_EQ(path.transform().childCount(), 2);
  EXPECT_EQ(reports->missions.size(), 1u);
  EXPECT_EQ(reports->missions.back(), (MissionReport{false, true}));
  Check();
  EXPECT_EQ(path.transform().childCount(), 1);
  EXPECT_EQ(reports->missions.size(), 2u);
  Check();
  EXPECT_EQ(reports->missions.size(), 2u) << "the car at 80 is ahead";
  EXPECT_EQ(&path.transform().parent()->gameObject(), &group->gameObject());

  // 125 is 100 on the path: the last car goes, and the path leaves the group before its report.
  player->distance = 125;
  Check();
  EXPECT_EQ(reports->missions.size(), 4u) << "the last car, then the path itself";
  EXPECT_EQ(reports->missionGroupSizes, (std::vector<int>{1, 1, 1, 0}));
  engine.Frame(kFrame);
  EXPECT_FALSE(pathObject);
}

TEST_F(MissionTrafficTest, WithoutACentreMapNoCarIsEverCleared) {
  CarPathObject& path = MakeCarPath({20}, 0, "CarMObject", group);
  path.isMission = true;
  player->distance = 40;
  Run(1.0f);
  EXPECT_EQ(path.transform().childCount(), 1);
  EXPECT_EQ(reports->missions.size(), 0u);
}
