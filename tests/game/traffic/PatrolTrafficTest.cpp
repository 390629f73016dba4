// The simpler moving traffic from the shipped templates on a real physics world: the patrol car's
// timed loop and its stop for the player, the shuttle's sensors, turns and horn, the rolling cart and
// the background highway.
#include <algorithm>
#include <cmath>

#include "TrafficFixture.h"
#include "engine/physics/Collision.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/data/MetaInfo.h"
#include "game/world/CartObject.h"
#include "game/world/HighwayCarGenerator.h"
#include "game/world/PatrolCar2Object.h"
#include "game/world/PatrolCarObject.h"

using namespace holm;
using namespace holm::traffictest;

namespace {

class PatrolTrafficTest : public TrafficTest {
 protected:
  // Makes a shipped template by name, moves it to `position` and returns its T, which must sit on
  // the template's root object because the pointer is dereferenced.
  template <typename T>
  T& Place(const char* templateName, const Vec3& position = Vec3(0)) {
    GameObject* object = Instantiate(std::string("Prefabs/InGame/Object/") + templateName);
    EXPECT_NE(object, nullptr) << templateName;
    object->transform().SetPosition(position);
    return *object->GetComponent<T>();
  }

  static float Z(const Component& c) { return c.transform().position().z; }
};

TEST_F(PatrolTrafficTest, PatrolCarDrivesItsDistanceForwardAndBackWithWaitsAtEachEnd) {
  auto& car = Place<PatrolCarObject>("PatrolCar");
  car.moveVelo = 5;
  car.waitTime = 1;
  car.distance = 10;
  struct Step {
    float seconds;  // run this long more
    float z;        // then stand here (within 0.2)
  };
  // Wait 1 s, drive 2 s, wait 1 s, drive back 2 s, then the loop again.
  const Step steps[] = {{0.9f, 0}, {2.2f, 10}, {0.7f, 10}, {2.3f, 0}, {0.6f, 0}, {2.3f, 10}};
  // The runs add up, so the checks fall at 0.9, 3.1, 3.8, 6.1, 6.7 and 9.0 s. The drives last from
  // 1 to 3, 4 to 6 and 7 to 9 s, which puts each check in a stand or right at an arrival.
  for (const Step& step : steps) {
    Run(step.seconds);
    EXPECT_NEAR(Z(car), step.z, 0.2f);
  }
  // 10 units at 5 a second.
  EXPECT_FLOAT_EQ(car.moveTime, 2);
}

TEST_F(PatrolTrafficTest, PatrolCarStandsWhileThePlayerIsInFrontAndGoesOnThreeSecondsAfterLeaving) {
  auto& car = Place<PatrolCarObject>("PatrolCar");
  car.moveVelo = 5;
  car.waitTime = 0.5f;
  car.distance = 20;
  // Half a second of waiting and one of driving. The whole drive takes 20 / 5 = 4 s, so the car is
  // stopped in the middle of it.
  Run(1.5f);
  ASSERT_GT(Z(car), 1.f);
  GameObject& player = MakeBody("PlayerCar", "Player", {0, 0, Z(car) + 5});
  // The trigger reports at the next physics step.
  Run(0.1f);
  const float paused = Z(car);
  // Longer than the three-second delay, which shows that the delay doesn't run out while the
  // player is still there.
  Run(5);
  EXPECT_NEAR(Z(car), paused, 0.01f) << "stands while the player is in its trigger";
  EXPECT_FALSE(car.isRun);
  // Moved aside rather than destroyed, so that the car sees its trigger being left.
  player.transform().SetPosition({30, 0, 0});
  Run(2.8f);
  EXPECT_NEAR(Z(car), paused, 0.01f) << "still waiting out the delay";
  // The flag is back as soon as the player has left, while the car itself stands until the delay
  // is over.
  EXPECT_TRUE(car.isRun);
  Run(0.5f);
  EXPECT_GT(Z(car), paused + 0.05f) << "moves on from where it stood";
}

TEST_F(PatrolTrafficTest, ShuttleWaitsOutItsStartThenTurnsAtAnObstacleAndStandsThreeSeconds) {
  auto& car = Place<PatrolCar2Object>("PatrolCar2");
  car.moveVelo = 4;
  car.waitTime = 1;
  car.maxVeloDelay = 1;
  // One frame lets the component start before its sensor callback is called by hand.
  Run(kFrame);
  car.OnCustomTriggerEnter(true);
  Run(0.8f);
  EXPECT_EQ(car.direction, 1) << "the start wait runs first";
  Run(0.3f);
  EXPECT_EQ(car.direction, -1);
  // The start wait ended about 0.12 s ago, so some 2.88 of the 3 s are left; the tolerance covers
  // that.
  EXPECT_NEAR(car.delayTime, 3, 0.2f);
  Run(2.5f);
  EXPECT_NEAR(Z(car), 0, 0.01f) << "stands out the turn";
  Run(1.5f);
  EXPECT_LT(Z(car), -0.3f) << "then drives back";
  EXPECT_LT(car.veloCity, 0);
}

TEST_F(PatrolTrafficTest, HornCutsAStandToAMomentButChangesNothingWhileDriving) {
  auto& car = Place<PatrolCar2Object>("PatrolCar2");
  car.waitTime = 5;
  Run(0.5f);
  car.OnHearAHorn();
  // A tiny rest instead of zero: it is over within one frame, and zero is the value of a car that
  // is already driving.
  EXPECT_FLOAT_EQ(car.delayTime, 0.001f);
  Run(1);
  EXPECT_GT(Z(car), 0.1f) << "moves on at once";
  ASSERT_EQ(car.delayTime, 0);
  car.OnHearAHorn();
  EXPECT_EQ(car.delayTime, 0);
}

TEST_F(PatrolTrafficTest, ShuttleSensesABlockAheadAndTurnsBeforeReachingIt) {
  auto& car = Place<PatrolCar2Object>("PatrolCar2");
  car.moveVelo = 3;
  car.waitTime = 0.2f;
  car.maxVeloDelay = 0.5f;
  GameObject* block = Instantiate("Prefabs/InGame/Object/4x4block");
  ASSERT_NE(block, nullptr);
  block->transform().SetPosition({0, 0, 12});
  // The car turns round, so its final place wouldn't tell how near it came; the largest z over all
  // frames does.
  float furthest = 0;
  for (int i = 0; i < 8 * 60; ++i) {
    Run(kFrame);
    furthest = std::max(furthest, Z(car));
  }
  EXPECT_EQ(car.direction, -1) << "the front sensor turned it";
  // The block's centre is at 12. The 2 allows for half its depth and the 2.3 for the car's nose,
  // which gives 7.7 as the limit for the car's own position.
  EXPECT_LT(furthest, 12 - 2 - 2.3f) << "its nose never reached the block";
  // Rules out a car that turned at once without ever driving up to the block.
  EXPECT_GT(furthest, 4.f);
}

TEST_F(PatrolTrafficTest, ShuttleShowsARandomTrafficModelInPlaceOfTheNamedOne) {
  auto& car = Place<PatrolCar2Object>("PatrolCar2");
  Run(kFrame);
  int models = 0;
  for (Transform* child : car.transform().children()) {
    const std::string& name = child->gameObject().name;
    // The two sensor objects are children as well. Whatever else hangs here counts as a model, so
    // a named model left beside the random one would make the count 2.
    if (name == "Collider_Front" || name == "Collider_Rear") continue;
    ++models;
    EXPECT_TRUE(std::any_of(MetaInfo::objCarList.begin(), MetaInfo::objCarList.end(), [&](const char* n) {
      return name == n;
    })) << name;
    EXPECT_NE(child->Find("Body"), nullptr) << "a whole car model";
  }
  EXPECT_EQ(models, 1);
}

TEST_F(PatrolTrafficTest, CartRollsVanishesComesBackAndStopsForGoodWhenThePlayerHitsIt) {
  auto& cart = Place<CartObject>("Cart");
  cart.moveVelo = 5;
  cart.waitTime = 1;
  cart.distance = 5;
  Transform* body = cart.transform().Find("Body");
  ASSERT_NE(body, nullptr);
  // A roll lasts 5 / 5 = 1 s and the wait another. The checks fall at 0.5 s in the roll, 1.2 s in
  // the wait, and 2.2 s, when the second roll is about one unit along.
  Run(0.5f);
  EXPECT_GT(Z(cart), 0.5f);
  EXPECT_LT(Z(cart), 4.5f);
  Run(0.7f);
  EXPECT_FALSE(body->gameObject().activeSelf()) << "gone at the end of its roll";
  Run(1);
  EXPECT_TRUE(body->gameObject().activeSelf());
  EXPECT_LT(Z(cart), 1.5f) << "back from its start";

  Run(0.3f);
  GameObject& player = MakeBody("PlayerCar", "Player", {5, 0, 0});
  // The contact is filled in by hand and passed straight to the cart; the player's body stands 5
  // units to the side.
  Collision hit;
  hit.collider = player.GetComponent<BoxCollider>();
  hit.gameObject = &player;
  cart.OnCollisionEnter(hit);
  const float stopped = Z(cart);
  DestroyImmediate(&player);
  // Twice the full cycle of roll and wait, so a cart that started again or vanished would be
  // noticed.
  Run(4);
  EXPECT_NEAR(Z(cart), stopped, 0.01f);
  EXPECT_TRUE(body->gameObject().activeSelf());
}

TEST_F(PatrolTrafficTest, HighwayCarsCrossFromTheirSideAndAreGoneAfterTwentySeconds) {
  auto& highway = Place<HighwayCarGenerator>("HighwayCarGenerator");
  Run(4.1f);
  ASSERT_GE(highway.transform().childCount(), 2) << "one car per side within the longest gap";
  size_t most = 0;
  // Two whole lifetimes of a car, so that removals as well as arrivals take place while the
  // numbers are watched.
  for (int second = 0; second < 40; ++second) {
    // Cars may be destroyed during the second that follows. A handle then reads as null, where a
    // plain pointer would dangle.
    std::vector<std::pair<Handle<Transform>, float>> before;
    for (Transform* car : highway.transform().children()) before.emplace_back(car, car->localPosition().x);
    Run(1);
    most = std::max(most, highway.transform().children().size());
    for (const auto& [handle, x] : before) {
      Transform* car = handle.Get();
      if (!car) continue;
      const float yaw = car->localEulerAngles().y;
      const float moved = car->localPosition().x - x;
      // Left-side cars face -x and drive toward it; right-side cars the other way.
      if (std::abs(yaw - 270) < 1) {
        EXPECT_NEAR(moved, -38, 1);
      } else {
        EXPECT_NEAR(yaw, 90, 1);
        EXPECT_NEAR(moved, 38, 1);
      }
      // 38 units a second for 20 s is 760, the way from 380 on one side to 380 on the other, with
      // half a unit to spare.
      EXPECT_LE(std::abs(car->localPosition().x), 380.5f);
    }
  }
  // Twenty seconds on the road and a gap of two at the least: never more than eleven a side.
  EXPECT_LE(most, 22u);
  EXPECT_GE(most, 10u);
}

}  // namespace
