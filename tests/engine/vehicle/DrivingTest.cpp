// How the car drives on flat ground: top speed, brakes, grip in corners, reverse, steering.
#include "TestCar.h"

#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/vehicle/VehicleComponents.h"

using namespace holm;
using namespace holm::test;

namespace {

TEST_F(VehicleTest, ReachesItsTopSpeedAndHoldsItInAStraightLine) {
  FlatGround();
  TestCar car = TestCar::Make({0, 0.2f, 0});
  // Speeds are in metres per second, so this limit of 20 is 72 km/h and lies above the 60 km/h, or
  // 16.7 m/s, timed below.
  car.Tune([&](VehicleSettings& s) { s.maxForwardSpeed = 20; });
  Steps(50);
  car.Drive(1);
  const float toSixty = RunUntil(20, [&] { return car.speed() >= 60 / 3.6f; });
  EXPECT_LT(toSixty, 10.f);
  // Fifty steps make a second, so the car has thirty more seconds to reach its limit before the
  // measuring starts.
  Steps(30 * 50);
  float lo = 1e9f, hi = 0;
  // The slowest and fastest of 250 steps, five seconds, are kept, because a single reading could
  // miss a speed that swings around the limit.
  for (int i = 0; i < 250; ++i) {
    Steps(1);
    lo = std::min(lo, car.speed());
    hi = std::max(hi, car.speed());
  }
  EXPECT_NEAR(lo, 20, 0.2f);
  EXPECT_LT(hi - lo, 0.02f);
  EXPECT_LE(hi, 20.01f);
  EXPECT_NEAR(car.position().x, 0, 0.05f);  // no pull to either side
}

TEST_F(VehicleTest, BrakingDistanceFromSixtyShrinksAsTheBrakeForceGrows) {
  FlatGround();
  float previous = 1e9f;
  for (float brake : {800.f, 1600.f, 3200.f}) {
    TestCar car = TestCar::Make({0, 0.2f, 0});
    car.Tune([&](VehicleSettings& s) {
      s.maxBrakeForce = brake;
      // The locking threshold is far above all three brake forces, so the wheels keep turning and
      // the brake force is the one thing that differs between runs.
      s.brakeForceToMaxSlip = 1e6f;
    });
    Steps(50);
    // The speed is set directly, so each run brakes from the same 16.7 m/s whatever its engine
    // would have managed.
    car.body->SetVelocity({0, 0, 60 / 3.6f});
    car.Drive(0, 0, 1);
    const float start = car.position().z;
    RunUntil(20, [&] { return car.speed() < 0.05f; });
    const float distance = car.position().z - start;
    EXPECT_LT(distance, previous) << brake;
    previous = distance;
    // The next car is made at the same spot, so this one has to be gone first.
    DestroyImmediate(car.root);
  }
  // Four wheels of 3200 N would stop 1200 kg at 10.7 m/s^2; the tyres give about 1 g.
  EXPECT_GT(previous, 13.f);
  // At 1 g the distance is v^2 / 2g = 16.7^2 / 19.6, about 14.2 m. At the 10.7 m/s^2 of the brakes
  // alone it would be just under 13 m, which the lower bound excludes.
  EXPECT_LT(previous, 18.f);
}

TEST_F(VehicleTest, BrakesBeyondTheSlipForceLockTheWheelsAndStopLater) {
  FlatGround();
  float distances[2];
  for (int locked = 0; locked < 2; ++locked) {
    TestCar car = TestCar::Make({0, 0.2f, 0});
    car.Tune([&](VehicleSettings& s) {
      s.maxBrakeForce = 6000;
      // The force of 6000 is past the threshold of 4000 in the second run and far below it in the
      // first, so just the second run locks.
      s.brakeForceToMaxSlip = locked ? 4000 : 1e6f;
    });
    Steps(50);
    car.body->SetVelocity({0, 0, 60 / 3.6f});
    car.Drive(0, 0, 1);
    // Ten steps let the brake take hold before the lock is checked. The distance is measured from
    // here in both runs, so they stay comparable.
    Steps(10);
    EXPECT_EQ(car.controller->wheels[0].collider->isLocked(), locked == 1);
    EXPECT_EQ(car.controller->wheels[0].collider->rpm() == 0, locked == 1);
    const float start = car.position().z;
    RunUntil(20, [&] { return car.speed() < 0.05f; });
    distances[locked] = car.position().z - start;
    DestroyImmediate(car.root);
  }
  EXPECT_GT(distances[1], distances[0] * 1.1f);
}

// The handbrake is the driver's stop: every wheel, never locked, so more force always stops sooner
// up to what the tyres hold, even past the force at which the brake would lock them.
TEST_F(VehicleTest, TheHandbrakeStopsOnEveryWheelWithoutLockingThem) {
  FlatGround();
  float previous = 1e9f;
  for (float force : {1500.f, 2500.f, 6000.f}) {
    SCOPED_TRACE(force);
    TestCar car = TestCar::Make({0, 0.2f, 0});
    car.Tune([&](VehicleSettings& s) {
      s.maxBrakeForce = force;
      // The threshold is below all three forces, so the foot brake would lock the wheels in each
      // run; the handbrake must not.
      s.brakeForceToMaxSlip = 1000;
    });
    Steps(50);
    car.body->SetVelocity({0, 0, 60 / 3.6f});
    car.Drive(0, 0, 0, 1);
    // The start is taken before the ten steps of the wheel check, so the distance covers the whole
    // stop.
    const float start = car.position().z;
    Steps(10);
    for (const VehicleWheel& wheel : car.controller->wheels) {
      EXPECT_FALSE(wheel.collider->isLocked());
      EXPECT_GT(wheel.collider->rpm(), 0.f) << "still rolling";
    }
    RunUntil(20, [&] { return car.speed() < 0.05f; });
    const float distance = car.position().z - start;
    EXPECT_LT(distance, previous);
    previous = distance;
    DestroyImmediate(car.root);
  }
  // About 1 g once the tyres are the limit.
  EXPECT_GT(previous, 12.f);
  // The same 14.2 m at 1 g as for the foot brake lies inside these bounds.
  EXPECT_LT(previous, 16.f);
}

TEST_F(VehicleTest, MoreTyreFrictionTurnsATighterCircleAtTheSameSpeed) {
  FlatGround();
  float radius[2];
  // At 40 km/h, 11.1 m/s, the formula below gives about 18 m for 0.7 and 10.5 m for 1.2. That is a
  // ratio of 0.58, so the bound of 0.75 leaves room for the car not being ideal.
  const float friction[2] = {0.7f, 1.2f};
  for (int i = 0; i < 2; ++i) {
    TestCar car = TestCar::Make({0, 0.2f, 0});
    car.Tune([&](VehicleSettings& s) { s.tireFriction = friction[i]; });
    Steps(50);
    radius[i] = CircleRadius(car, 40);
    // A car that leans far or rolls over would also give some radius, but not one set by its grip.
    EXPECT_GT(car.root->transform().up().y, 0.98f);  // upright
    DestroyImmediate(car.root);
  }
  // Grip-limited at 40 km/h: radius goes with v^2 / (mu g).
  EXPECT_LT(radius[1], radius[0] * 0.75f);
  EXPECT_GT(radius[1], 8.f);
}

TEST_F(VehicleTest, TurnsASmallCircleAtWalkingPace) {
  FlatGround();
  TestCar car = TestCar::Make({0, 0.2f, 0});
  Steps(50);
  // The rear axle runs at 2.6 / tan 35, about 3.7 m. The middle of the car is 1.3 m ahead of it,
  // which makes the square root of 3.7^2 + 1.3^2, about 3.9 m.
  const float radius = CircleRadius(car, 7);
  // 2.6 m wheelbase at 35 degrees of lock: about 4 m to the middle of the car.
  EXPECT_GT(radius, 3.5f);
  EXPECT_LT(radius, 5.f);
}

TEST_F(VehicleTest, NegativeThrottleDrivesBackwardUpToTheReverseSpeed) {
  FlatGround();
  TestCar car = TestCar::Make({0, 0.2f, 0});
  car.Tune([&](VehicleSettings& s) { s.maxReverseSpeed = 5; });
  Steps(50);
  car.Drive(-1);
  Steps(500);
  // Speed is signed along the car's forward axis, so driving backward at the limit reads -5.
  EXPECT_NEAR(car.speed(), -5, 0.1f);
  // Ten seconds at 5 m/s would be 50 m; 20 leaves time for getting up to speed.
  EXPECT_LT(car.position().z, -20.f);
  EXPECT_NEAR(car.position().x, 0, 0.05f);
}

TEST_F(VehicleTest, SteeringNarrowsWithSpeed) {
  FlatGround();
  TestCar car = TestCar::Make({0, 0.2f, 0});
  Steps(50);
  car.Drive(0, 1);
  Steps(1);
  const float standing = car.controller->wheels[1].collider->steerAngle();
  car.body->SetVelocity({0, 0, 25});
  // A step with little steering runs at the new speed before full steering is asked for again, so
  // both angles are read with the input at 1 and just the speed differs.
  car.Drive(1, 0.2f);
  Steps(1);
  car.Drive(1, 1);
  Steps(1);
  const float fast = car.controller->wheels[1].collider->steerAngle();
  // This is the inner wheel of the turn, which is why it can go past 35 degrees.
  EXPECT_GT(standing, 35.f);
  EXPECT_LT(fast, standing / 2);
  EXPECT_GT(fast, 0.f);
  // The inner wheel turns further than the outer one.
  EXPECT_GT(car.controller->wheels[1].collider->steerAngle(), car.controller->wheels[0].collider->steerAngle());
}

TEST_F(VehicleTest, ACopiedCarDrivesOnItsOwnWheelsWithItsFields) {
  RegisterPhysicsComponents();
  RegisterVehicleComponents();
  FlatGround();
  TestCar original = TestCar::Make({-5, 0.2f, 0});
  original.Tune([&](VehicleSettings& s) {
    s.maxForwardSpeed = 12.5f;
    s.tireFriction = 1.1f;
  });
  for (VehicleWheel& wheel : original.controller->wheels) wheel.collider->SetSpring(42000);
  // The copy is made where the original stands and is then moved ten metres to its side, so the
  // two cars do not touch.
  GameObject* copy = Instantiate(*original.root);
  copy->transform().SetPosition({5, 0.2f, 0});
  auto* controller = copy->GetComponent<VehicleController>();
  // The loop reads four wheels by index, so the count has to hold first.
  ASSERT_EQ(controller->wheels.size(), 4u);
  // A collider or model that still pointed into the original would have the copy steer and drive
  // the other car's wheels.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(controller->wheels[i].collider->transform().IsChildOf(copy->transform()));
    EXPECT_TRUE(controller->wheels[i].model->IsChildOf(copy->transform()));
  }
  EXPECT_FLOAT_EQ(controller->settings().maxForwardSpeed, 12.5f);
  EXPECT_FLOAT_EQ(controller->settings().tireFriction, 1.1f);
  EXPECT_FLOAT_EQ(controller->wheels[3].collider->spring(), 42000);
  controller->SetThrottle(1);
  Steps(1000);
  EXPECT_NEAR(controller->forwardSpeed(), 12.5f, 0.5f);
  // The throttle was set on the copy's controller alone, so the original must not have moved off.
  EXPECT_NEAR(original.speed(), 0, 0.01f);
  EXPECT_NEAR(copy->transform().position().x, 5, 0.05f);
}

}  // namespace
