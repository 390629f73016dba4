// Traffic cars on their loop: who waits for whom, how long, red lights, lamps, wheels and the path's
// rebuild.
#include <cmath>

#include "TrafficFixture.h"
#include "game/shell/AudioManager.h"
#include "game/world/TrafficLightObject.h"

using namespace holm;
using namespace holm::traffictest;

namespace {

bool BrakeLampsOn(CarPathFollowObject& car) {
  Transform* body = car.transform().GetChild(0)->Find("Body/break");
  return body && body->gameObject().activeSelf();
}

}  // namespace

TEST_F(TrafficTest, OnlyTheRearOfTwoTouchingCarsWaitsAndThenStandsOneSecondMore) {
  CarPathObject& path = MakeCarPath({10, 14}, 5);
  Run(0.1f);
  CarPathFollowObject& rear = Car(path, 0);
  CarPathFollowObject& front = Car(path, 1);
  EXPECT_GT(rear.nearCount, 0);
  EXPECT_EQ(front.nearCount, 0);
  EXPECT_TRUE(BrakeLampsOn(rear));
  EXPECT_FALSE(BrakeLampsOn(front));

  // The front car's box clears the rear one's after 4 units, 0.8 s; the rear car then stands 1 s.
  Run(1.5f);
  EXPECT_NEAR(front.distanceTravelled, 14 + 5 * 1.6f, 0.2f);
  EXPECT_EQ(rear.nearCount, 0);
  EXPECT_FLOAT_EQ(rear.distanceTravelled, 10);
  Run(0.5f);
  EXPECT_GT(rear.distanceTravelled, 10.5f);
  EXPECT_FALSE(BrakeLampsOn(rear));
  // Moving, it sits on the path facing along it.
  EXPECT_NEAR(rear.transform().position().x, 0, 0.05f);
  EXPECT_NEAR(rear.transform().position().z, rear.distanceTravelled, 0.05f);
  EXPECT_NEAR(rear.transform().forward().z, 1, 1e-3f);
}

TEST_F(TrafficTest, ThePlayerInTheBoxHoldsTheCarWhichWaitsOneSecondAfterItLeaves) {
  CarPathObject& path = MakeCarPath({20}, 5);
  GameObject& player = MakeBody("PlayerCar", "Player", {0, 0, 25});
  Run(0.5f);
  CarPathFollowObject& car = Car(path, 0);
  EXPECT_FLOAT_EQ(car.distanceTravelled, 20);
  EXPECT_GT(car.nearCount, 0);
  EXPECT_TRUE(AudioManager::Instance()->IsPlayingSFX(CarPathFollowObject::kHornSound));

  player.transform().SetPosition({0, 0, 120});
  Run(0.9f);
  EXPECT_EQ(car.nearCount, 0);
  EXPECT_FLOAT_EQ(car.distanceTravelled, 20);
  Run(0.3f);
  EXPECT_GT(car.distanceTravelled, 20.2f);
}

TEST_F(TrafficTest, APausedPathHoldsItsCarsWithBrakeLampsOn) {
  CarPathObject& path = MakeCarPath({20, 60}, 5);
  Run(0.1f);
  path.isPause = true;
  const float before = Car(path, 1).distanceTravelled;
  Run(0.5f);
  EXPECT_FLOAT_EQ(Car(path, 1).distanceTravelled, before);
  EXPECT_TRUE(BrakeLampsOn(Car(path, 1)));
  path.isPause = false;
  Run(0.2f);
  EXPECT_GT(Car(path, 1).distanceTravelled, before);
}

// A light stops only a car that reaches its box while it shows red.
TEST_F(TrafficTest, ARedLightStopsCarsEnteringOnRedOnly) {
  struct Case {
    const char* what;
    bool redBeforeEntering;
  };
  for (const Case& c : {Case{"turns red with the car inside", false}, Case{"red as the car enters", true}}) {
    SCOPED_TRACE(c.what);
    CarPathObject& path = MakeCarPath({20}, 5, std::string("Path ") + c.what);
    GameObject* lightObject = GameObject::Create("TrafficLight");
    lightObject->SetLayer(Layers::NameToLayer("TrafficLightObject"));
    lightObject->transform().SetPosition({0, 1, 30});
    // Colours are set by hand here, not by the light's own cycle.
    auto* light = lightObject->AddComponent<TrafficLightObject>();
    light->SetEnabled(false);
    light->trafficLightColor = c.redBeforeEntering ? TrafficLightColor::Red : TrafficLightColor::Green;
    auto* box = lightObject->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize({8, 2, 2});

    // The box's front reaches the light's at 22, after 0.4 s.
    Run(1.0f);
    CarPathFollowObject& car = Car(path, 0);
    EXPECT_EQ(car.isTrafficRed, c.redBeforeEntering);
    light->trafficLightColor = TrafficLightColor::Red;
    const float held = car.distanceTravelled;
    Run(0.5f);
    if (c.redBeforeEntering) {
      EXPECT_FLOAT_EQ(car.distanceTravelled, held);
      EXPECT_TRUE(BrakeLampsOn(car));
      light->trafficLightColor = TrafficLightColor::Green;
      Run(0.2f);
      EXPECT_FALSE(car.isTrafficRed);
    }
    EXPECT_GT(car.distanceTravelled, held);
    DestroyImmediate(lightObject);
    DestroyImmediate(&path.gameObject());
  }
}

TEST_F(TrafficTest, WheelsSpinWithTheDistanceAndARebuiltPathKeepsTheCarWhereItIs) {
  CarPathObject& path = MakeCarPath({20}, 5);
  Run(1.0f);
  CarPathFollowObject& car = Car(path, 0);
  Transform* wheel = car.transform().GetChild(0)->Find("Wheel_Front_L");
  ASSERT_NE(wheel, nullptr);
  const Quat expected = Math::Euler(std::fmod(car.distanceTravelled * 114.f, 360.f), 0, 0);
  EXPECT_NEAR(std::abs(glm::dot(wheel->localRotation(), expected)), 1, 1e-4f);

  // The loop now starts 20 units further back: the same place lies 20 units further along it.
  const Vec3 standing = car.transform().position();
  path.GetComponent<PathCreator>()->SetBezierPath(StraightLoop(-20));
  EXPECT_NEAR(car.distanceTravelled, standing.z + 20, 0.05f);
}
