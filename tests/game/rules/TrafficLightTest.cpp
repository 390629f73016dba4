/*
 * These tests drive a traffic light by direct calls, by frames of a chosen length and by a car
 * moved onto its triggers. What the rules report lands in `reports`, whose crash and notice lists
 * are cleared before a row that checks them. A sleeping light stays green until a marker wakes it,
 * and then runs through yellow, red and green by counting down `delayTime`. The later tests place
 * the light template beside a built road, where `LaneSet` must run before the marker positions,
 * housings and lamps can be checked.
 */
#include "RuleFixture.h"
#include "game/world/TrafficLightObject.h"
#include "game/world/TrafficLightSubObject.h"

using namespace holm;
using namespace holm::ruletest;

namespace {

using Color = TrafficLightColor;

// Compares the length of the difference, not each coordinate, so the 0.01 bound holds for points
// and for unit directions alike.
void ExpectNearVec(const Vec3& a, const Vec3& b, const std::string& what) {
  EXPECT_LT(glm::length(a - b), 1e-2f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

}  // namespace

TEST_F(RuleTest, LightSleepsGreenThenCyclesWithTheOvershootCarried) {
  auto& light = MakeTrigger<TrafficLightObject>("Light", Vec3(0));
  Frames(50);  // asleep: two seconds and still green
  EXPECT_EQ(light.trafficLightColor, Color::Green);
  EXPECT_FLOAT_EQ(light.delayTime, TrafficLightObject::kFirstDelay);

  // Stands in for a car crossing a marker. The countdown starts from the untouched first delay, as
  // the sleeping frames took nothing off it.
  light.OnMarkerPassed(false);
  // The first row leaves 0.1 - 0.25 = -0.15 s; yellow adds its 1 s and gives 0.85. Three more
  // frames leave 0.1, and the next one gives -0.15 + 3 = 2.85 for red. Green adds 6 s in the same
  // way. If the overshoot were dropped, each change would push the later rows further off.
  struct Row {
    int frames;  // of 0.25 s
    Color color;
    float delayTime;
  };
  // 0.1 s after waking it turns yellow; each later colour gets its own time on top of what is left.
  const Row rows[] = {{1, Color::Yellow, 0.85f}, {3, Color::Yellow, 0.1f}, {1, Color::Red, 2.85f},
                      {11, Color::Red, 0.1f},    {1, Color::Green, 5.85f}, {23, Color::Green, 0.1f},
                      {1, Color::Yellow, 0.85f}, {4, Color::Red, 2.85f}};
  float elapsed = 0;
  for (const Row& row : rows) {
    Frames(row.frames, 0.25f);
    elapsed += row.frames * 0.25f;
    EXPECT_EQ(light.trafficLightColor, row.color) << "at " << elapsed << " s";
    EXPECT_NEAR(light.delayTime, row.delayTime, 1e-4f) << "at " << elapsed << " s";
  }
}

TEST_F(RuleTest, RedLightCountsOnceWhenEnteredJustBeforeGreenAndNotJustAfter) {
  struct Row {
    float redLeftAtEntry;
    size_t violations;
  };
  // With 0.01 s left the light is still red when the car arrives, so one violation counts. With
  // -0.01 the light has already changed to green in that same frame, so none does.
  for (const Row row : {Row{0.01f, 1}, Row{-0.01f, 0}}) {
    SCOPED_TRACE(row.redLeftAtEntry);
    auto& light = MakeTrigger<TrafficLightObject>("Light", Vec3(0, 0, 40));
    Rigidbody& car = MakeCar(Vec3(0, 0, -50));
    Frames(1);
    // Drops whatever the setup frame reported, so the count below comes from the entry alone.
    reports->crashes.clear();
    light.isAwake = true;
    light.trafficLightColor = Color::Red;
    // One frame of 0.01 s runs the light before the physics step in which the car arrives.
    light.delayTime = row.redLeftAtEntry + 0.01f;
    // Puts the car straight onto the light, so the entry falls into the next physics step and not
    // some frames later.
    car.transform().SetPosition(light.transform().position());
    Frames(2, 0.01f);
    ASSERT_EQ(reports->crashes.size(), row.violations);
    if (row.violations) ExpectNearVec(reports->crashes[0], light.transform().position(), "crash point");
    // Staying inside while the light cycles through red again counts nothing more.
    Frames(600);
    EXPECT_EQ(reports->crashes.size(), row.violations);
    // Both objects go before the next row, which places a new light and car at the same positions.
    DestroyImmediate(&car.gameObject());
    DestroyImmediate(&light.gameObject());
  }
}

TEST_F(RuleTest, LightMarkersFireOnceAndWakeTheLight) {
  for (const bool isEnd : {false, true}) {
    SCOPED_TRACE(isEnd);
    reports->notices.clear();
    auto& light = MakeTrigger<TrafficLightObject>("Light", Vec3(0, 0, 60));
    // The marker belongs to the light through its parent transform, and the test sets no other
    // link between the two.
    auto& marker = MakeTrigger<TrafficLightSubObject>("Marker", Vec3(0, 0, 20), &light.transform());
    marker.isEnd = isEnd;
    Rigidbody& car = MakeCar(Vec3(0, 0, 0));
    Frames(10);
    EXPECT_FALSE(light.isAwake);
    // The second pass has to change nothing: the first one has switched the marker's collider off,
    // so a single notice remains after both.
    for (int pass = 0; pass < 2; ++pass) {
      car.transform().SetPosition(Vec3(0, 0, 20));
      Frames(2);
      car.transform().SetPosition(Vec3(0, 0, 0));
      Frames(2);
    }
    const std::vector<NoticeReport> once{{NoticeKind::Notice_Left, 0, true, isEnd}};
    EXPECT_EQ(reports->notices, once);
    EXPECT_TRUE(light.isAwake);
    EXPECT_FALSE(marker.GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(light.trafficLightColor, Color::Yellow) << "0.1 s after the first pass it turns yellow";
    DestroyImmediate(&car.gameObject());
    DestroyImmediate(&light.gameObject());
  }
}

TEST_F(RuleTest, LightTemplatePlacesMarkersAlongAJoinedRoadAndShowsItsLevel) {
  for (const int level : {2, 3, 4}) {
    SCOPED_TRACE(level);
    BuildRoad(level, {"_A2", "_B4", "_A2", "_A4"});
    const VertexPath& path = RoadPath();
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(reversed);
      GameObject* copy = Place("Prefabs/InGame/Object/TrafficLight");
      ASSERT_TRUE(copy);
      auto* light = copy->GetComponent<TrafficLightObject>();
      const float at = 120;  // on a straight, clear of where the loop closes
      // The light stands 6 units to the right of the road, so the marker checks below also show
      // that markers are put on the path itself and not beside the light.
      const Vec3 direction = path.GetDirectionAtDistance(at);
      const Vec3 right = Math::AngleAxis(90, Math::Up) * direction;
      copy->transform().SetPosition(path.GetPointAtDistance(at) + right * 6.f);
      copy->transform().SetRotation(Math::LookRotation(reversed ? -direction : direction));
      light->awakeLength = 30;
      light->signEndLength = -10;
      light->LaneSet();

      // An object facing against the road counts from the mirrored distance.
      const float x = reversed ? path.length() - at + 141.8f : at;
      // Each length counts backwards from the light's distance. Going with the road, x is 120, so
      // wake-up lies at 120 - 30 = 90 and the end, with its length of -10, at 130. Reversed, x is
      // the path length plus 21.8, so the end falls beyond the path's length and the check relies
      // on distances past it being accepted.
      ExpectNearVec(light->awakeObject->transform().position(), path.GetPointAtDistance(x - 30), "wake-up");
      ExpectNearVec(light->signEndObject->transform().position(), path.GetPointAtDistance(x + 10), "end");
      // The expected facing is the path's own direction in both cases; it is not negated for the
      // reversed light.
      ExpectNearVec(light->awakeObject->transform().forward(), path.GetDirectionAtDistance(x - 30), "wake-up facing");

      EXPECT_EQ(light->laneIndex, level);
      for (int housingLevel : {2, 3, 4}) {
        const std::string name = "Housing" + std::to_string(housingLevel);
        EXPECT_EQ(copy->transform().Find(name)->gameObject().activeSelf(), housingLevel == level) << name;
        EXPECT_EQ(copy->transform().Find(name + "_2")->gameObject().activeSelf(), housingLevel == level) << name;
      }
      // The lamp references must point into the housing pair that is shown, the second set into
      // the one ending in "_2". Otherwise the lamps would switch inside a hidden housing.
      const std::string shown = "Housing" + std::to_string(level);
      EXPECT_EQ(light->redObject.Get(), &copy->transform().Find(shown + "/Red")->gameObject());
      EXPECT_EQ(light->yellowObject2.Get(), &copy->transform().Find(shown + "_2/Yellow")->gameObject());
      EXPECT_TRUE(light->greenObject->activeSelf() && light->greenObject2->activeSelf());
      EXPECT_FALSE(light->redObject->activeSelf() || light->yellowObject->activeSelf());
      EXPECT_FALSE(light->redObject2->activeSelf() || light->yellowObject2->activeSelf());
      DestroyImmediate(copy);
    }
    // The road is removed by name, as each level builds its own.
    DestroyImmediate(GameObject::Find("Plane"));
  }
}

TEST_F(RuleTest, LightLampsFollowTheColourInBothHousings) {
  BuildRoad(3, {"_A4"});
  GameObject* copy = Place("Prefabs/InGame/Object/TrafficLight");
  auto* light = copy->GetComponent<TrafficLightObject>();
  copy->transform().SetPosition(RoadPath().GetPointAtDistance(60));
  light->LaneSet();
  Frames(1);
  light->OnMarkerPassed(false);
  // The colours stand in the order of the cycle, so each wait ends at the very next change.
  for (const Color color : {Color::Yellow, Color::Red, Color::Green}) {
    while (light->trafficLightColor != color) Frames(1);
    EXPECT_EQ(light->redObject->activeSelf(), color == Color::Red);
    EXPECT_EQ(light->redObject2->activeSelf(), color == Color::Red);
    EXPECT_EQ(light->yellowObject->activeSelf(), color == Color::Yellow);
    EXPECT_EQ(light->yellowObject2->activeSelf(), color == Color::Yellow);
    EXPECT_EQ(light->greenObject->activeSelf(), color == Color::Green);
    EXPECT_EQ(light->greenObject2->activeSelf(), color == Color::Green);
  }
}
