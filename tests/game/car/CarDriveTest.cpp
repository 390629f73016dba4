// Real drives of the player's car through its controls: pulling away, steering, and stopping with the
// brake pedal from 60 km/h, for light and heavy cars at the lowest and highest brake upgrade.
#include "CarFixture.h"

#include <cstdio>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/path/BezierPath.h"
#include "engine/path/PathCreator.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "game/vehicle/controls/HandleButton.h"

namespace holm::cartest {
namespace {

using Gear = DriveInputs::Gear;
using Pedal = DriveInputs::Pedal;

// Yaw in degrees, positive turned toward +x.
float Heading(const Transform& t) { return std::atan2(t.forward().x, t.forward().z) * kRad2Deg; }

class BrakeTest : public CarTest {
 protected:
  // Metres from pressing the brake pedal at 60 km/h to standing.
  float StopFromSixty() {
    Press(Gear::kDrive, Pedal::kNoPedal);
    rb->SetVelocity(car->transform().forward() * (60 / 3.6f));
    const Vec3 start = Position();
    Press(Gear::kDrive, Pedal::kBrakePedal);
    RunUntil(10, [&] { return Kmh() < 0.2f; });
    return glm::length(Position() - start);
  }
};

TEST_F(BrakeTest, TheBrakePedalStopsFromSixtyWithinTwentyTwoMetresAndEveryBrakeUpgradeShortensIt) {
  for (int carIndex : {0, 7, 6, 17}) {
    float previous = 22;
    for (int level : {0, 5, 9}) {
      SCOPED_TRACE(testing::Message() << MetaInfo::playerCarList[carIndex] << " brake level " << level);
      ASSERT_NE(MakeCar(carIndex, level), nullptr);
      const float distance = StopFromSixty();
      EXPECT_LT(distance, previous - 0.5f);
      EXPECT_GT(distance, 12.f);
      EXPECT_LT(std::abs(Position().x), 0.5f) << "straight";
      EXPECT_GT(car->transform().up().y, 0.98f) << "upright";
      const Vec3 stopped = Position();
      Steps(1);
      EXPECT_LT(glm::length(Position() - stopped), 0.02f) << "stays stopped on the pedal";
      std::printf("%s brake level %d: 60-0 km/h in %.1f m\n", MetaInfo::playerCarList[carIndex], level, distance);
      previous = distance;
      DestroyImmediate(&car->gameObject());
    }
  }
}

TEST_F(CarTest, ADriveThroughTheControlsPullsAwayTurnsAndStopsOnTheBrakePedal) {
  ASSERT_NE(MakeCar(0), nullptr);
  const float topSpeed = car->maxSpeed;
  Press(Gear::kDrive, Pedal::kAccelerator);
  const float toFifty = RunUntil(20, [&] { return Kmh() >= 50; });
  EXPECT_LT(toFifty, 8.f);
  EXPECT_LT(std::abs(Position().x), 0.3f) << "pulls away straight";
  Steps(10);
  EXPECT_NEAR(Kmh(), topSpeed, 0.5f) << "held at the car's top speed";
  EXPECT_GT(car->GetEngineRpm(), 1500.f);
  EXPECT_NEAR(car->GetSpeed() * 3.6f, Kmh(), 0.01f);

  // The wheel turned left turns the car left, and back straight it holds the new heading.
  const float before = Heading(car->transform());
  Press(Gear::kDrive, Pedal::kAccelerator, 0.6f);
  Steps(1.5f);
  Press(Gear::kDrive, Pedal::kAccelerator, 0);
  Steps(1);
  const float turned = Heading(car->transform()) - before;
  EXPECT_LT(turned, -15.f);
  EXPECT_GT(turned, -120.f);
  const float heading = Heading(car->transform());
  Steps(1);
  EXPECT_NEAR(Heading(car->transform()), heading, 1.f);

  const Vec3 start = Position();
  const float fromKmh = Kmh();
  Press(Gear::kDrive, Pedal::kBrakePedal);
  RunUntil(10, [&] { return Kmh() < 0.2f; });
  // From the car's top speed of 60 km/h: at most 22 m (about 7 m/s^2).
  EXPECT_NEAR(fromKmh, 60, 1.f);
  EXPECT_LT(glm::length(Position() - start), 22.f);
  EXPECT_GT(car->transform().up().y, 0.98f);
}

// Steering narrows with speed, so even a wheel turned to the stop at 60 km/h corners on the tyres'
// grip instead of spinning the car round.
TEST_F(CarTest, AtSixtyTheWheelTurnedAnyAmountCornersWithoutSpinning) {
  for (int carIndex : {0, 16, 17}) {
    for (float axis : {0.3f, 0.6f, 1.f}) {
      SCOPED_TRACE(testing::Message() << MetaInfo::playerCarList[carIndex] << " wheel " << axis);
      ASSERT_NE(MakeCar(carIndex), nullptr);
      car->maxSpeed = 60;
      rb->SetVelocity(car->transform().forward() * (60 / 3.6f));
      Press(Gear::kDrive, Pedal::kAccelerator, axis);
      float slide = 0;
      for (int step = 0; step < 200; ++step) {
        engine.Frame(Time::fixedDeltaTime());
        const Vec3 local = glm::inverse(car->transform().rotation()) * rb->velocity();
        slide = std::max(slide, std::abs(local.x));
      }
      EXPECT_LT(slide, 1.5f) << "sideways, m/s";
      EXPECT_GT(Kmh(), 55.f);
      EXPECT_LT(rb->angularVelocity().y, -0.1f) << "turning left";
      DestroyImmediate(&car->gameObject());
    }
  }
}

// Light and heavy, low and high cars.
TEST_F(CarTest, EveryKindOfCarRestsOnItsWheelsDrivesStraightAndStaysWhereItStopped) {
  for (int carIndex : {0, 16, 6, 17}) {
    const char* name = MetaInfo::playerCarList[carIndex];
    SCOPED_TRACE(name);
    ASSERT_NE(MakeCar(carIndex), nullptr);
    Transform& t = car->transform();
    const float restY = t.position().y;
    Steps(1);
    EXPECT_NEAR(t.position().y, restY, 0.01f) << "no bounce or sinking at rest";
    EXPECT_LT(std::abs(kit->forwardSpeed()), 0.05f);
    // Resting on its wheels: the body clear of the road, the tyres on it.
    GameObject* model = car->carObject.Get();
    const Bounds body = model->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>()->worldBounds();
    EXPECT_GT(body.min.y, 0.1f);
    const Bounds tyre =
        model->transform().Find("Wheel_Rear_L")->gameObject().GetComponent<MeshRenderer>()->worldBounds();
    EXPECT_NEAR(tyre.min.y, 0, 0.05f);
    const Vec3 start = t.position();

    Press(Gear::kDrive, Pedal::kAccelerator);
    Steps(4);
    EXPECT_GT(kit->forwardSpeed(), 5.f);
    EXPECT_GT(t.position().z - start.z, 8.f);
    EXPECT_LT(std::abs(t.position().x - start.x), 0.5f) << "drives straight";
    EXPECT_LT(std::abs(t.up().y - 1), 0.02f) << "stays upright";

    Press(Gear::kDrive, Pedal::kBrakePedal);
    Steps(4);
    EXPECT_LT(std::abs(kit->forwardSpeed()), 0.1f);
    const Vec3 stopped = t.position();
    Steps(1);
    EXPECT_LT(glm::length(t.position() - stopped), 0.02f) << "stays where it stopped";
    DestroyImmediate(&car->gameObject());
  }
}

TEST_F(CarTest, ATrafficCarIsSolidAndHittingItIsACrash) {
  // A traffic car as the car paths hold one: a kinematic holder on "PatrolObject" with its
  // look-ahead trigger, the model under it.
  GameObject* holder = GameObject::Create("Car_Sedan1");
  holder->SetLayer(Layers::NameToLayer("PatrolObject"));
  holder->transform().SetPosition({0, 0, 14});
  Rigidbody* kinematic = holder->AddComponent<Rigidbody>();
  kinematic->SetKinematic(true);
  kinematic->SetUseGravity(false);
  auto* ahead = holder->AddComponent<BoxCollider>();
  ahead->SetTrigger(true);
  ahead->SetCenter({0, 1.5f, 2});
  ahead->SetSize({2, 2, 8});
  ASSERT_NE(Instantiate("Prefabs/InGame/Object/Car_Sedan1", &holder->transform()), nullptr);

  ASSERT_NE(MakeCar(0), nullptr);
  Press(Gear::kDrive, Pedal::kAccelerator);
  Steps(5);
  EXPECT_EQ(run->crashes.size(), 1u);
  // Stopped by the traffic car's body, not driven through it.
  EXPECT_LT(Position().z, 14 - 2.35f);
}

// Off the accelerator in D the car slows as a small car does, from engine braking and rolling
// resistance, and then creeps on at the idle throttle instead of rolling on for ever or stopping.
TEST_F(CarTest, CoastingInDriveSlowsAtHalfToOneMetrePerSecondSquaredAndCreepsAtIdle) {
  for (int carIndex : {0, 16, 17}) {
    SCOPED_TRACE(MetaInfo::playerCarList[carIndex]);
    ASSERT_NE(MakeCar(carIndex), nullptr);
    for (float fromKmh : {25.f, 45.f}) {
      SCOPED_TRACE(testing::Message() << "from " << fromKmh << " km/h");
      rb->SetVelocity(car->transform().forward() * (fromKmh / 3.6f));
      Press(Gear::kDrive, Pedal::kNoPedal);
      Steps(0.5f);
      const float before = Kmh() / 3.6f;
      Steps(2);
      const float deceleration = (before - Kmh() / 3.6f) / 2;
      EXPECT_GE(deceleration, 0.5f);
      EXPECT_LE(deceleration, 1.f);
    }
    Steps(30);
    // The idle throttle asks for a tenth of the drive's top speed; the car settles there.
    const float idleKmh = 0.1f * kit->settings().maxForwardSpeed * 3.6f;
    EXPECT_NEAR(Kmh(), idleKmh, 1.f);
    Steps(2);
    EXPECT_NEAR(Kmh(), idleKmh, 1.f) << "still creeping";
    DestroyImmediate(&car->gameObject());
  }
}

// The real wheel on the keyboard, on a straight road: a tap on a key at speed is a lane change.
class KeyLaneChangeTest : public CarTest {
 protected:
  KeyLaneChangeTest() {
    DestroyImmediate(&wheel->gameObject());
    wheel = nullptr;
    keyWheel = GameObject::Create("btnHand")->AddComponent<HandleButton>();
    engine.AddSystem(&input);
    Input::Reset();
    auto* road = GameObject::Create("Plane")->AddComponent<PathCreator>();
    road->SetBezierPath(BezierPath({{0, 0, -100}, {0, 0, 500}, {0, 0, 1100}, {0, 0, 1700}}, false));
  }
  ~KeyLaneChangeTest() override { Input::Reset(); }

  InputSystem input;
  HandleButton* keyWheel = nullptr;
};

TEST_F(KeyLaneChangeTest, ATapOnAKeyAtSpeedMovesTheCarOverALaneAndItSettlesAlongTheRoad) {
  for (float kmh : {30.f, 50.f, 60.f}) {
    SCOPED_TRACE(testing::Message() << kmh << " km/h");
    ASSERT_NE(MakeCar(0), nullptr);
    car->maxSpeed = kmh;
    rb->SetVelocity(car->transform().forward() * (kmh / 3.6f));
    gear->state = Gear::kDrive;
    pedals->state = Pedal::kAccelerator;
    Steps(1);
    const float startX = Position().x;
    Input::InjectKey(KeyCode::LeftArrow, true);
    Steps(0.4f);
    Input::InjectKey(KeyCode::LeftArrow, false);
    Steps(3);
    const float moved = startX - Position().x;  // left is -x
    const Vec3 local = glm::inverse(car->transform().rotation()) * rb->velocity();
    std::printf("%.0f km/h: a 0.4 s tap moves %.2f m, heading %.2f deg, drifting %.2f m/s\n", kmh, moved,
                Heading(car->transform()), local.x);
    EXPECT_GT(moved, 2.f) << "over into the next lane";
    EXPECT_LT(moved, 6.f) << "and not across it";
    EXPECT_LT(std::abs(Heading(car->transform())), 1.5f) << "along the road again";
    EXPECT_LT(std::abs(rb->velocity().x), 0.3f) << "no drift toward the kerb";
    EXPECT_LT(std::abs(keyWheel->GetAngle()), 30.f) << "the wheel all but back at the centre";
    DestroyImmediate(&car->gameObject());
  }
}

}  // namespace
}  // namespace holm::cartest
