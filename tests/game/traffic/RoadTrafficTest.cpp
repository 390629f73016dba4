// Traffic on a real road: road pieces joined by the road builder, a lane closed by a road block, a
// car path from the shipped template whose loop swerves round the block.
#include <algorithm>
#include <cmath>
#include <map>

#include "TrafficFixture.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/MapTool.h"

using namespace holm;
using namespace holm::traffictest;

namespace {

constexpr float kBlockAt = 90;  // road distance of the block
// Offsets to the right of the road path. The lanes lie 4 apart, which is the sideways clearance a
// car in lane 2 has from a block standing in lane 1.
constexpr float kLane1 = 2.7f, kLane2 = 6.7f;

// A quarter turn in the ground plane: forward (0, 0, 1) gives (1, 0, 0). The height part is
// dropped before normalizing, so forward must not point straight up or down, which would leave a
// zero vector to normalize.
Vec3 RightOf(const Vec3& forward) { return glm::normalize(Vec3(forward.z, 0, -forward.x)); }

class RoadTrafficTest : public TrafficTest {
 public:
  void SetUp() override {
    GameObject* root = GameObject::Create("GameRoot");
    GameObject* plane = GameObject::Create("Plane", &root->transform());
    plane->AddComponent<MapTool>();
    plane->AddComponent<GeneratePath>();
    plane->AddComponent<PathCreator>();
    for (const char* piece : {"4_A4", "4_A2", "4_A4"})
      ASSERT_NE(Instantiate(std::string("Prefabs/InGame/Plane/") + piece, &plane->transform()), nullptr);
    plane->GetComponent<MapTool>()->OnReset();
    road = &plane->GetComponent<PathCreator>()->path();
    objects = &GameObject::Create("Object", &root->transform())->transform();

    // The block goes in before any car path, so it is child 0 of objects; the swerve test finds it
    // there by index.
    GameObject* block = Instantiate("Prefabs/InGame/Object/4x4block", objects);
    ASSERT_NE(block, nullptr);
    block->transform().SetPosition(LanePoint(kBlockAt, kLane1));
  }

  Vec3 LanePoint(float roadDistance, float offset) const {
    return road->GetPointAtDistance(roadDistance) + RightOf(road->GetDirectionAtDistance(roadDistance)) * offset;
  }

  // A car path in lane 1 whose way out leaves for lane 2 from 20 before the block to 20 after it.
  CarPathObject& SwervingPath(const std::string& templatePath) {
    GameObject* object = Instantiate(templatePath, objects);
    auto* generator = object->GetComponent<GeneratePath>();
    generator->laneType = LaneType::Lane1;
    std::vector<Vec3> points = generator->GetWayPointList();
    const std::vector<std::pair<float, float>> swerve{
        {kBlockAt - 20, kLane1}, {kBlockAt - 8, kLane2}, {kBlockAt + 8, kLane2}, {kBlockAt + 20, kLane1}};
    // Way points of the way out within the swerve are replaced by it.
    const auto first = std::find_if(points.begin(), points.end(), [&](const Vec3& p) {
      return road->GetClosestDistanceAlongPath(p) > kBlockAt - 25;
    });
    // The run ends at the first point at 115 or beyond, so points of the way back, which pass the
    // same road distances later in the list, stay. The window of 65 to 115 is 5 wider at either
    // end than the swerve's 70 to 110, so no generated point crowds its ends.
    auto last = first;
    while (last != points.end() && road->GetClosestDistanceAlongPath(*last) < kBlockAt + 25) ++last;
    auto at = points.erase(first, last);
    // insert invalidates the old iterator and returns one to the new element; stepping past that
    // keeps the swerve points in driving order.
    for (const auto& [distance, offset] : swerve) at = std::next(points.insert(at, LanePoint(distance, offset)));
    object->GetComponent<PathCreator>()->SetBezierPath(GeneratePath::MakeLoopPath(points));
    return *object->GetComponent<CarPathObject>();
  }

  const VertexPath* road = nullptr;
  Transform* objects = nullptr;
};

}  // namespace

TEST_F(RoadTrafficTest, CarsDriveTheLoopAndBlinkOnlyWhileSwervingRoundTheBlock) {
  CarPathObject& path = SwervingPath("Prefabs/InGame/Object/CarPath");
  path.distanceTravelledList = {10};
  path.carSpeed = 12;
  path.SetBlinkArea();
  ASSERT_FALSE(path.GetRightBlinkList().empty());
  ASSERT_FALSE(path.GetLeftBlinkList().empty());
  const VertexPath& own = path.GetComponent<PathCreator>()->path();
  const Vec3 block = objects->GetChild(0)->position();
  for (const auto* list : {&path.rightBlinkIndex, &path.leftBlinkIndex})
    for (int i : *list) EXPECT_LT(glm::length(own.GetPoint(i) - block), 30) << "blinks at vertex " << i;
  // Out to the right first, back in to the left.
  EXPECT_LT(*std::min_element(path.rightBlinkIndex.begin(), path.rightBlinkIndex.end()),
            *std::min_element(path.leftBlinkIndex.begin(), path.leftBlinkIndex.end()));

  // Car() dereferences child 0 unchecked, so the path first gets 0.05 s, 3 frames, to put its car
  // there.
  Run(0.05f);
  CarPathFollowObject& car = Car(path, 0);
  Transform* body = car.transform().GetChild(0)->Find("Body");
  ASSERT_NE(body, nullptr);
  bool blinkedLeft = false, blinkedRight = false;
  float farthestFromPath = 0, nearestToBlock = 1e9f;
  // Seconds, not laps: the time for 1.2 laps at the set speed. A loop of 600 at speed 12 takes 50
  // s, so 60 s are driven, about 3600 frames.
  const float loops = 1.2f * own.length() / path.carSpeed;
  for (int frame = 0; frame < loops / kFrame; ++frame) {
    engine.Frame(kFrame);
    const Vec3 at = car.transform().position();
    farthestFromPath = std::max(farthestFromPath, glm::length(at - own.GetClosestPointOnPath(at)));
    nearestToBlock = std::min(nearestToBlock, glm::length(at - block));
    const bool left = body->Find("left")->gameObject().activeSelf();
    const bool right = body->Find("right")->gameObject().activeSelf();
    if (left || right) {
      EXPECT_LT(glm::length(at - block), 40) << "blinking far from the block";
    }
    blinkedLeft |= left;
    blinkedRight |= right;
  }
  EXPECT_GT(car.distanceTravelled, own.length());
  EXPECT_TRUE(blinkedLeft);
  EXPECT_TRUE(blinkedRight);
  EXPECT_LT(farthestFromPath, 0.1f);
  // In lane 2 the car passes 4 to the side of the block's centre; 3.5 allows for the curve of the
  // swerve, while a car that stayed in lane 1 would come close to 0.
  EXPECT_GT(nearestToBlock, 3.5f) << "the car drove through the block";
}

TEST_F(RoadTrafficTest, AMissionPathMapsTheRoadOntoItselfEvery50Units) {
  GameObject* object = Instantiate("Prefabs/InGame/MissionObject/CarMObject", objects);
  auto* path = object->GetComponent<CarPathObject>();
  ASSERT_TRUE(path->isMission);
  object->GetComponent<GeneratePath>()->laneType = LaneType::Lane1;
  object->GetComponent<GeneratePath>()->OnGeneratePath();
  const std::map<float, float>& centres = path->GetCenterDistanceList();
  // One entry per started stretch of 50, counted from 0: a road of 420 gives ceil(8.4) = 9 keys, 0
  // to 400, while one of exactly 400 gives 8, ending at 350.
  ASSERT_EQ(centres.size(), static_cast<size_t>(std::ceil(road->length() / 50)));
  const float ownLength = object->GetComponent<PathCreator>()->path().length();
  float key = 0;
  for (const auto& [roadDistance, along] : centres) {
    // The map iterates in ascending key order, and multiples of 50 are exact in a float, so plain
    // equality holds.
    EXPECT_EQ(roadDistance, key);
    EXPECT_EQ(along, std::nearbyint(along));
    EXPECT_GE(along, 0);
    EXPECT_LE(along, ownLength);
    // On the way out the lane runs beside the reference line from the same start.
    if (roadDistance <= 200) {
      EXPECT_NEAR(along, roadDistance, 2);
    }
    key += 50;
  }
  EXPECT_EQ(centres.begin()->second, 0);
}
