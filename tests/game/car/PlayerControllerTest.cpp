// The car's physics step and judges on the real car: the control table, the hold, the speed cap,
// crashes with their grace and the road distance.
#include "CarFixture.h"

#include "engine/core/Log.h"
#include "engine/path/PathCreator.h"

namespace holm::cartest {
namespace {

using Gear = DriveInputs::Gear;
using Pedal = DriveInputs::Pedal;

// One row of the control table. The first four fields go in; the last three are what the kit must
// report after one physics step. A negative throttle drives backward.
struct InputCase {
  int gear;
  int pedal;
  float speed;  // forward, m/s
  bool held;
  float throttle, brake, handbrake;
};

// The rows do not depend on their order, as the test sets gear, pedal, speed and hold for each.
// Pressing the accelerator against the motion brakes: drive at -5 expects throttle 0 and brake 1,
// while drive at 0 expects throttle 1. In reverse without a pedal, the idle 0.1 becomes a light
// brake at 5.
constexpr InputCase kInputCases[] = {
    // Drive: the idle value keeps a rolling car rolling but does not start a standing one.
    {Gear::kDrive, Pedal::kNoPedal, 5, false, 0.1f, 0, 0},
    {Gear::kDrive, Pedal::kNoPedal, 0, false, 0, 0, 0},
    {Gear::kDrive, Pedal::kAccelerator, 0, false, 1, 0, 0},
    {Gear::kDrive, Pedal::kAccelerator, 5, false, 1, 0, 0},
    {Gear::kDrive, Pedal::kAccelerator, -5, false, 0, 1, 0},
    {Gear::kDrive, Pedal::kNoPedal, -5, false, 0, 0, 0},
    // The brake pedal is the handbrake; the idle drive stays on while rolling.
    {Gear::kDrive, Pedal::kBrakePedal, 5, false, 0.1f, 0, 1},
    {Gear::kDrive, Pedal::kBrakePedal, 0, false, 0, 0, 1},
    // Reverse: backward from standing or rolling back, a full brake while still rolling forward.
    {Gear::kReverse, Pedal::kAccelerator, 0, false, -1, 0, 0},
    {Gear::kReverse, Pedal::kAccelerator, -5, false, -1, 0, 0},
    {Gear::kReverse, Pedal::kAccelerator, 5, false, 0, 1, 0},
    {Gear::kReverse, Pedal::kNoPedal, 5, false, 0, 0.1f, 0},
    {Gear::kReverse, Pedal::kNoPedal, 0, false, 0, 0, 0},
    {Gear::kReverse, Pedal::kBrakePedal, 5, false, 0, 0.1f, 1},
    // Neutral and park never drive.
    {Gear::kNeutral, Pedal::kAccelerator, 5, false, 0, 0, 0},
    {Gear::kNeutral, Pedal::kAccelerator, 0, false, 0, 0, 0},
    {Gear::kPark, Pedal::kAccelerator, 0, false, 0, 0, 0},
    {Gear::kPark, Pedal::kAccelerator, 5, false, 0, 0, 0},
    // A held car gets no drive and the handbrake.
    {Gear::kDrive, Pedal::kAccelerator, 0, true, 0, 0, 1},
    {Gear::kDrive, Pedal::kAccelerator, 5, true, 0, 0, 1},
    {Gear::kReverse, Pedal::kAccelerator, 0, true, 0, 0, 1},
};

TEST_F(CarTest, EachPhysicsStepTurnsGearPedalAndSpeedIntoTheKitsInputs) {
  ASSERT_NE(MakeCar(), nullptr);
  Transform* lights = car->carObject->transform().Find("Body/break");
  ASSERT_NE(lights, nullptr);
  for (const InputCase& c : kInputCases) {
    SCOPED_TRACE(testing::Message() << "gear " << c.gear << " pedal " << c.pedal << " speed " << c.speed
                                    << (c.held ? " held" : ""));
    car->SetPauseCar(c.held);
    // Set directly and followed by a single step, so that the step judges this speed before drive
    // or brakes have changed it.
    rb->SetVelocity(car->transform().forward() * c.speed);
    Press(c.gear, c.pedal, 0.5f);
    engine.Frame(Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(kit->throttle(), c.throttle);
    EXPECT_FLOAT_EQ(kit->brake(), c.brake);
    EXPECT_FLOAT_EQ(kit->handbrake(), c.handbrake);
    EXPECT_FLOAT_EQ(kit->steering(), -0.5f) << "the wheel turned left steers left";
    // The lights follow the pedal and the hold, not the brake input: drive with the accelerator at
    // -5 expects brake 1 but dark lights.
    EXPECT_EQ(lights->gameObject().activeSelf(), c.pedal == Pedal::kBrakePedal || c.held) << "brake lights";
  }
}

TEST_F(CarTest, WithoutTheGearLeverTheStepOnlyLooksForTheControls) {
  DestroyImmediate(&gear->gameObject());
  // The fixture holds a raw pointer, so it is cleared once the lever is destroyed; Press then
  // skips the gear.
  gear = nullptr;
  ASSERT_NE(MakeCar(), nullptr);
  Press(Gear::kDrive, Pedal::kAccelerator);
  Steps(1);
  EXPECT_EQ(kit->throttle(), 0);
  EXPECT_LT(Kmh(), 0.5f);
  // The car has to find the new lever without being set up again. Press is repeated to give the
  // new control its state.
  gear = test::MakeControl("btnGear");
  Press(Gear::kDrive, Pedal::kAccelerator);
  Steps(1);
  EXPECT_EQ(kit->throttle(), 1) << "found again by name";
  EXPECT_GT(Kmh(), 5.f);
}

// The hold swaps in kHoldBrakeForce, and the release has to bring back the car's own value, or
// later braking would use the hold's force.
TEST_F(CarTest, AHeldCarStaysPutUnderFullThrottleAndDrivesOnceReleased) {
  ASSERT_NE(MakeCar(), nullptr);
  car->SetPauseCar(true);
  EXPECT_TRUE(car->GetPauseCar());
  EXPECT_EQ(kit->settings().maxBrakeForce, PlayerController::kHoldBrakeForce);
  Press(Gear::kDrive, Pedal::kAccelerator);
  const Vec3 start = Position();
  Steps(3);
  EXPECT_LT(glm::length(Position() - start), 0.02f);
  car->SetPauseCar(false);
  EXPECT_FALSE(car->GetPauseCar());
  EXPECT_FLOAT_EQ(kit->settings().maxBrakeForce, main->GetCarPhysics(0)->maxBrakeForce) << "the car's own brakes back";
  Steps(3);
  EXPECT_GT(Position().z - start.z, 5.f);
}

TEST_F(CarTest, InDriveWithoutAPedalAStandingCarStaysAndARollingOneCreepsOn) {
  ASSERT_NE(MakeCar(), nullptr);
  Press(Gear::kDrive, Pedal::kNoPedal);
  const Vec3 start = Position();
  Steps(3);
  EXPECT_LT(glm::length(Position() - start), 0.02f);
  // The idle throttle of 0.1 applies to a rolling car and not to a standing one, so the car needs
  // this push of 3 m/s, about 11 km/h, to creep at all.
  rb->SetVelocity(car->transform().forward() * 3.f);
  Steps(8);
  EXPECT_GT(kit->forwardSpeed(), 0.5f) << "still rolling";
  EXPECT_LT(kit->forwardSpeed(), 3.f) << "only slowly";
}

TEST_F(CarTest, ReverseWithTheAcceleratorDrivesBackward) {
  ASSERT_NE(MakeCar(), nullptr);
  Press(Gear::kReverse, Pedal::kAccelerator);
  const Vec3 start = Position();
  Steps(3);
  EXPECT_LT(kit->forwardSpeed(), -2.f);
  EXPECT_LT(Position().z - start.z, -3.f);
  EXPECT_LT(std::abs(Position().x - start.x), 0.3f);
}

class CrashTest : public CarTest {
 protected:
  // The box is 2 high and centred at y = 1, so it stands on the ground, and 1 deep, so its near
  // face is at z - 0.5: a wall at 12 is touched at 11.5.
  GameObject* Wall(const std::string& name, float z) {
    GameObject* wall = GameObject::Create(name);
    wall->transform().SetPosition({0, 1, z});
    wall->AddComponent<BoxCollider>()->SetSize({10, 2, 1});
    return wall;
  }
  // Drives forward until the car touches something or `seconds` pass.
  void DriveIntoWall(float seconds) {
    Press(Gear::kDrive, Pedal::kAccelerator);
    // Both counts are taken first, so that earlier contacts do not end the drive at once. The log
    // is watched too because a contact inside the grace adds a line but no crash. Running out of
    // time fails nothing here; the caller checks the counts.
    const size_t before = run->crashes.size();
    const int lines = log.Count("crashImmunDistance");
    RunUntil(seconds, [&] { return run->crashes.size() > before || log.Count("crashImmunDistance") > lines; });
  }
  LogCapture log;
};

TEST_F(CrashTest, AContactCountsOnceAndTheNextOnlyAfterTheCarCoveredTheGrace) {
  ASSERT_NE(MakeCar(), nullptr);
  Wall("Wall", 12);
  DriveIntoWall(10);
  ASSERT_EQ(run->crashes.size(), 1u);
  EXPECT_NEAR(run->crashes[0].z, 11.5f, 0.3f) << "at the contact point";
  // The contact is logged with 0, no grace left, and afterwards the field holds the full distance:
  // the contact is judged before the grace is refilled.
  EXPECT_TRUE(log.Contains("crashImmunDistance 0"));
  EXPECT_FLOAT_EQ(car->crashImmunDistance, MetaInfo::crashImmunDistance);
  EXPECT_LT(Kmh(), 3.f) << "stopped";

  // Back off a little and touch again: well inside the grace, logged but not counted.
  Press(Gear::kReverse, Pedal::kAccelerator);
  Steps(0.6f);
  DriveIntoWall(5);
  EXPECT_EQ(run->crashes.size(), 1u);
  EXPECT_GT(car->crashImmunDistance, 0.f);
  EXPECT_EQ(log.Count("crashImmunDistance"), 2);

  // A long way back uses the grace up; the next contact counts.
  Press(Gear::kReverse, Pedal::kAccelerator);
  Steps(6);
  EXPECT_LE(car->crashImmunDistance, 0.f);
  DriveIntoWall(15);
  EXPECT_EQ(run->crashes.size(), 2u);
}

TEST_F(CrashTest, ASpeedBumpIsNoCrash) {
  ASSERT_NE(MakeCar(), nullptr);
  // The same box at the same place as the wall in the test above; the name alone makes it a bump.
  Wall("Object_Bump (3)", 12);
  // With neither a crash nor a log line to end it, the drive lasts the full 6 seconds.
  DriveIntoWall(6);
  EXPECT_TRUE(run->crashes.empty());
  EXPECT_FALSE(log.Contains("crashImmunDistance"));
  EXPECT_EQ(car->crashImmunDistance, 0.f);
}

TEST_F(CarTest, InsideAParkingZoneTheSpeedIsCappedUntilAHoldIsReleased) {
  ASSERT_NE(MakeCar(), nullptr);
  const float topSpeed = main->GetCarPhysics(0)->topSpeed;
  // Neutral keeps the throttle at zero, so the drive cannot push the speed back up while the cap
  // is checked.
  Press(Gear::kNeutral, Pedal::kNoPedal);
  car->SetCarStatus(false, true);
  EXPECT_EQ(car->maxSpeed, MetaInfo::parkingAreaMaxSpeed);
  rb->SetVelocity(car->transform().forward() * (40 / 3.6f));
  engine.Frame(1 / 60.f);
  EXPECT_NEAR(Kmh(), 30, 0.05f);

  car->SetPauseCar(true);
  car->SetPauseCar(false);
  EXPECT_EQ(car->maxSpeed, topSpeed);
  rb->SetVelocity(car->transform().forward() * (40 / 3.6f));
  engine.Frame(1 / 60.f);
  EXPECT_NEAR(Kmh(), 40, 0.5f) << "the zone's cap is lifted";
  rb->SetVelocity(car->transform().forward() * ((topSpeed + 20) / 3.6f));
  engine.Frame(1 / 60.f);
  EXPECT_NEAR(Kmh(), topSpeed, 0.05f) << "the car's own top speed still holds";
}

TEST_F(CarTest, TheRoadDistanceIsMeasuredAlongThePlanesPathEveryFifthOfASecond) {
  // A road that runs 100 m along +z, then turns right along +x.
  GameObject* plane = GameObject::Create("Plane");
  // The road starts at z = -10, so the car at the origin has 10 m behind it. The plane is made
  // before MakeCar, whose settling time then yields the first reading.
  plane->AddComponent<PathCreator>()->SetBezierPath(
      BezierPath({{0, 0, -10}, {0, 0, 90}, {10, 0, 100}, {200, 0, 100}}, false));
  ASSERT_NE(MakeCar(), nullptr);
  const float startDistance = car->GetDistance();
  EXPECT_NEAR(startDistance, 10, 0.5f);
  EXPECT_NEAR(car->GetPosition().z, Position().z, 0.01f);

  Press(Gear::kDrive, Pedal::kAccelerator);
  // Readings hold between checks and follow the car at each one.
  std::vector<float> readings;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    engine.Frame(1 / 60.f);
    // Exact comparison works because the distance is held unchanged between checks.
    if (readings.empty() || readings.back() != car->GetDistance()) readings.push_back(car->GetDistance());
  }
  // 5 s at one check per 0.2 s give 25 readings, and the one from the start makes 26.
  EXPECT_GE(readings.size(), 20u);
  EXPECT_LE(readings.size(), 26u) << "one reading per 0.2 s";
  for (size_t i = 1; i < readings.size(); ++i) EXPECT_GT(readings[i], readings[i - 1]);
  // Compared with the position of the same reading, as Position() may have moved on since. The +10
  // holds on the straight: 5 s at the top speed of 60 km/h cover at most 84 m.
  EXPECT_NEAR(car->GetDistance(), car->GetPosition().z + 10, 0.5f);
  // At 60 km/h the car covers 3.3 m in the 0.2 s between checks, so the last reading lags by less
  // than 4 m.
  EXPECT_LT(glm::length(car->GetPosition() - Position()), 4.f) << "the position of the last reading";
}

}  // namespace
}  // namespace holm::cartest
