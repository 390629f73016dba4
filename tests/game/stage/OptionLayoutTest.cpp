/*
 * Checks how the flat integer list in an entry's "Option" is dealt out to the components of the
 * placed object. Each test builds a stage from inline JSON and then reads the component fields,
 * transforms or path anchors that came out. Values are taken from left to right, component by
 * component, so a component that took one value too many or too few would shift those after it. On
 * an object with a generated path, whatever remains after the last component is read as way-point
 * edits.
 */
#include "StageTestBase.h"
#include "engine/path/PathCreator.h"
#include "game/stage/MapTool_ParkingArea.h"
#include "game/world/CarPathObject.h"
#include "game/world/CartObject.h"
#include "game/world/GeneratePath.h"
#include "game/world/LaneMObject.h"
#include "game/world/NoticeObject.h"
#include "game/world/NoticePopupGenerateObject.h"
#include "game/world/ParkingArea.h"
#include "game/world/PatrolCar2Object.h"
#include "game/world/PatrolCarObject.h"
#include "game/world/SpeedLimitObject.h"
#include "game/world/TrafficLightObject.h"

using namespace holm;
using namespace holm::stagetest;

namespace {

// A road to lay paths along, and `objects` as the "Object" list.
std::string RoadWith(const std::string& objects) {
  // The caller passes the elements of the array without its brackets, separated by commas, so one
  // object or several fit in the same place.
  return R"json({ "roadLevel": 4, "InGamePlane": [ { "Name": "4_A1" }, { "Name": "4_B3" }, { "Name": "4_A2" } ],
              "InGameObject": [ )json" +
         objects + " ] }";
}

}  // namespace

// Twelve components share 34 values here. The checks below follow the order of consumption, so the
// first one that fails points to the component where the reading went off.
TEST_F(StageTest, OptionsFillComponentsInTheFixedOrderWhateverTheTemplateOrder) {
  Build(RoadWith(R"json({ "Name": "Everything", "Option": [
      15, 25, 105,   20, 30, 400,   55, 10, 59,   7,   1, 2, 100, 250,   4, 8, 2, 305, -105,   600, 100, -100,
      1,   16,   0, 75, 1, 1, 3, 10, 20, 30,   0,   3 ] })json"));
  GameObject& o = Child("Object", 0).gameObject();
  auto* cart = o.GetComponent<CartObject>();
  // The values 15, 25 and 105 are tenths cut to whole numbers: 1, 2 and 10.
  EXPECT_EQ((std::vector<float>{cart->moveVelo, cart->waitTime, cart->distance}), (std::vector<float>{1, 2, 10}));
  auto* patrol = o.GetComponent<PatrolCarObject>();
  EXPECT_EQ((std::vector<float>{patrol->moveVelo, patrol->waitTime, patrol->distance}), (std::vector<float>{2, 3, 40}));
  auto* patrol2 = o.GetComponent<PatrolCar2Object>();
  // Both 55 and 59 give 5, which shows that the tenths are cut and not rounded.
  EXPECT_EQ((std::vector<float>{patrol2->moveVelo, patrol2->waitTime, patrol2->maxVeloDelay}),
            (std::vector<float>{5, 1, 5}));
  EXPECT_EQ(o.GetComponent<MapTool_ParkingArea>()->parkingAreaIndex, 7);
  auto* lane = o.GetComponent<LaneMObject>();
  EXPECT_TRUE(lane->isTutorial);
  // The values 1, 2, 100, 250 are the flag, the length of the list and then its two entries. The
  // length decides where the next component starts reading.
  EXPECT_EQ(lane->moveDistanceList, (std::vector<int>{100, 250}));
  auto* light = o.GetComponent<TrafficLightObject>();
  // The three delays are taken as they stand, while the two lengths are tenths: 305 becomes 30 and
  // -105 becomes -10, cut toward zero.
  EXPECT_EQ((std::vector<float>{light->redDelay, light->greenDelay, light->yellowDelay, light->awakeLength,
                                light->signEndLength}),
            (std::vector<float>{4, 8, 2, 30, -10}));
  auto* limit = o.GetComponent<SpeedLimitObject>();
  EXPECT_EQ((std::vector<float>{limit->limitSpeed, limit->signLength, limit->signEndLength}),
            (std::vector<float>{60, 10, -10}));
  EXPECT_EQ(o.GetComponent<NoticeObject>()->noticeKind, NoticeKind::Notice_Righ);
  EXPECT_EQ(o.GetComponent<NoticePopupGenerateObject>()->noticePopupKind, NoticePopupKind::NoticePopup_16);
  auto* path = o.GetComponent<CarPathObject>();
  // The car path takes 0, 75, 1, 1, 3, 10, 20, 30: kind, speed in tenths (75 gives 7), two flags,
  // a count of 3 and that many distances, which are not scaled.
  EXPECT_EQ(path->carType, CarType::CarType_Car);
  EXPECT_EQ(path->carSpeed, 7.f);
  EXPECT_TRUE(path->isMission);
  EXPECT_TRUE(path->isTutorial);
  EXPECT_EQ(path->distanceTravelledList, (std::vector<int>{10, 20, 30}));
  EXPECT_FALSE(o.GetComponent<ParkingArea>()->isTutorial);
  EXPECT_EQ(o.GetComponent<GeneratePath>()->laneType, LaneType::Lane3);
  // Nothing left for way-point edits: the path is the generated one.
  EXPECT_EQ(o.GetComponent<PathCreator>()->bezierPath().anchors(), o.GetComponent<GeneratePath>()->GetWayPointList());
}

TEST_F(StageTest, TenthsInOptionsAreWholeNumbersWhileTransformsKeepTheirFraction) {
  struct Case {
    int stored;
    float option;
    float transform;
  };
  // The same stored number goes through both conversions. For -15 the option is -1, not -2 as
  // rounding down would give, and the transform is -1.5; for 4 the option drops to 0 while the
  // transform keeps 0.4.
  const std::vector<Case> cases{{55, 5, 5.5f}, {59, 5, 5.9f}, {-15, -1, -1.5f}, {150, 15, 15}, {4, 0, 0.4f}};
  std::string carts;
  for (const Case& c : cases) {
    const std::string v = std::to_string(c.stored);
    // The number is put in as the first and seventh of the nine transform values, which are
    // position x and scale x, and again as the first option.
    carts += std::string(carts.empty() ? "" : ",") + R"json({ "Name": "Cart", "Transform": [)json" + v +
             ", 0, 0, 0, 0, 0, " + v + ", 10, 10], \"Option\": [" + v + ", 10, 10] }";
  }
  Build(RoadWith(carts));
  ASSERT_EQ(Group("Object").childCount(), static_cast<int>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    Transform& cart = Child("Object", static_cast<int>(i));
    EXPECT_EQ(cart.gameObject().GetComponent<CartObject>()->moveVelo, cases[i].option) << cases[i].stored;
    EXPECT_FLOAT_EQ(cart.localPosition().x, cases[i].transform) << cases[i].stored;
    EXPECT_FLOAT_EQ(cart.localScale().x, cases[i].transform) << cases[i].stored;
  }
}

TEST_F(StageTest, CarPathExampleAndLaneListThatAppends) {
  Build(R"json({ "roadLevel": 4, "InGamePlane": [ { "Name": "4_A2" } ],
      "InGameMissionObject": [ { "Name": "CarMObject", "Option": [1, 60, 1, 0, 2, 150, 400, 2] },
                               { "Name": "LaneMObjectPreset", "Option": [0, 2, 100, 200] } ] })json");
  // Here [1, 60, 1, 0, 2, 150, 400, 2] reads as kind 1, speed 6, mission on, tutorial off, two
  // distances and, for the path generator, lane 2.
  auto* path = First<CarPathObject>("MissionObject");
  EXPECT_EQ(path->carType, CarType::CarType_Bus);
  EXPECT_EQ(path->carSpeed, 6.f);
  EXPECT_TRUE(path->isMission);
  EXPECT_FALSE(path->isTutorial);
  EXPECT_EQ(path->distanceTravelledList, (std::vector<int>{150, 400}));
  EXPECT_EQ(path->GetComponent<GeneratePath>()->laneType, LaneType::Lane2);
  // The lane mission adds to what its template holds; the car path's list is replaced.
  auto* lane = Child("MissionObject", 1).gameObject().GetComponent<LaneMObject>();
  EXPECT_FALSE(lane->isTutorial);
  // The 80 comes from the template; 100 and 200 are the two entries announced by the count in [0,
  // 2, 100, 200].
  EXPECT_EQ(lane->moveDistanceList, (std::vector<int>{80, 100, 200}));
}

TEST_F(StageTest, WayPointEditsReplaceGeneratedPointsAndSkipIndicesOutsideTheList) {
  LogCapture log;
  // The first seven values fill the car path and its lane. The other twelve are four edits of
  // three values each: point index, x and z.
  Build(RoadWith(R"json({ "Name": "CarPath", "Option": [0, 50, 0, 0, 1, 150, 1,  3, 1250, -400,  99, 0, 0,
                                                   1, -20, 75,  -1, 5, 5] })json"));
  GameObject& o = Child("Object", 0).gameObject();
  // The generator's own list keeps the unedited points, so it can serve as the reference for the
  // anchors that must not change.
  const std::vector<Vec3> generated = o.GetComponent<GeneratePath>()->GetWayPointList();
  const BezierPath& path = o.GetComponent<PathCreator>()->bezierPath();
  ASSERT_EQ(path.NumAnchorPoints(), static_cast<int>(generated.size()));
  EXPECT_TRUE(path.isClosed());
  EXPECT_EQ(path.globalNormalsAngle(), 90.f);
  for (int i = 0; i < path.NumAnchorPoints(); ++i) {
    // Edit coordinates are hundredths: 1250 and -400 put point 3 at x 12.5 and z -4, and -20 and
    // 75 put point 1 at -0.2 and 0.75. Height becomes 0.
    const Vec3 expected = i == 3 ? Vec3(12.5f, 0, -4.f) : i == 1 ? Vec3(-0.2f, 0, 0.75f) : generated[i];
    ExpectNear(path.GetAnchorPoint(i), expected, 1e-5f, "anchor " + std::to_string(i));
  }
  // Indices 99 and -1 are each reported once. The edit of point 1 stands between them and still
  // applies, so a bad index costs only its own three values.
  EXPECT_EQ(log.Count("outside the"), 2);
}
