// The car at rest (flat ground, a slope), at a kerb hit at speed, at any time scale, and with bad
// input. Run with a centre of mass in the body and with the game's one below the floor.
#include "TestCar.h"

#include "engine/core/Log.h"

using namespace holm;
using namespace holm::test;

namespace {

class CarAtRest : public VehicleTest, public ::testing::WithParamInterface<float> {
 protected:
  // The parameter is the height of the centre of mass in the car's own space: 0.45 is inside the
  // body and -1 is below the ground it stands on.
  TestCar Car(const Vec3& at) { return TestCar::Make(at, {0, GetParam(), 0}); }
};

TEST_P(CarAtRest, StandsStillForTenSecondsWithoutInput) {
  FlatGround();
  TestCar car = Car({0, 0.2f, 0});
  Steps(100);  // settling onto its springs
  // The resting place is taken after two seconds of settling, so the drop onto the springs does
  // not count as drift.
  const Vec3 rest = car.position();
  float fastest = 0, lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 500; ++i) {
    Steps(1);
    // The fastest moment is kept over all 500 steps; a car that creeps or trembles and then stops
    // would pass a check made just at the end.
    fastest = std::max(fastest, glm::length(car.body->velocity()));
    lowest = std::min(lowest, car.position().y);
    highest = std::max(highest, car.position().y);
  }
  EXPECT_LT(fastest, 0.01f);
  EXPECT_LT(glm::length(Vec2(car.position().x - rest.x, car.position().z - rest.z)), 0.005f);
  EXPECT_LT(highest - lowest, 0.001f);
  EXPECT_GT(lowest, 0.05f);  // on its wheels, not sunk onto the body
  // Sleep shows that the suspension has come to rest and does not keep waking the body with small
  // forces.
  EXPECT_TRUE(car.body->IsSleeping());
}

// The second number is the brake force from which a wheel locks, so a case locks under the foot
// brake when its first number is the larger.
struct SlopeCase {
  float maxBrakeForce, brakeForceToMaxSlip;
};

class SlopeHold : public VehicleTest, public ::testing::WithParamInterface<std::tuple<float, SlopeCase, float>> {};

TEST_P(SlopeHold, HandbrakeHoldsOnATenPercentSlope) {
  const auto [com, brakes, yaw] = GetParam();
  GameObject* slope = GameObject::Create("Slope");
  // A rise of 1 in 10 is an angle of atan 0.1, about 5.7 degrees.
  slope->transform().SetRotation(Math::Euler(-std::atan(0.1f) * kRad2Deg, 0, 0));
  GameObject* slab = GameObject::Create("Slab", &slope->transform());
  // The slab is 1 thick and its centre is half of that below the parent, so its upper face passes
  // through the origin whatever the tilt.
  slab->transform().SetLocalPosition({0, -0.5f, 0});
  slab->AddComponent<BoxCollider>()->SetSize({100, 1, 200});
  for (bool held : {true, false}) {
    TestCar car = TestCar::Make(Vec3(0), {0, com, 0});
    // The yaw is applied in the car's own space before the slope's tilt, so at 0 and at 180 the
    // car lies flat on the slope, facing up or down it.
    car.root->transform().SetRotation(slope->transform().rotation() * Math::Euler(0, yaw, 0));
    // The car starts a little off the surface, along its own upward axis, and drops onto all four
    // wheels alike.
    car.root->transform().SetPosition(car.root->transform().up() * 0.1f);
    car.Tune([&](VehicleSettings& s) {
      s.maxBrakeForce = brakes.maxBrakeForce;
      s.brakeForceToMaxSlip = brakes.brakeForceToMaxSlip;
    });
    // The second run differs in the handbrake alone and must roll, which proves that the first was
    // held by it and not by friction or a slope too gentle.
    car.Drive(0, 0, 0, held ? 1 : 0);
    Steps(100);
    const Vec3 start = car.position();
    Steps(400);
    const float moved = glm::length(car.position() - start);
    if (held)
      EXPECT_LT(moved, 0.01f);
    else
      EXPECT_GT(moved, 1.f);  // the slope is steep enough to roll without it
    DestroyImmediate(car.root);
  }
}

INSTANTIATE_TEST_SUITE_P(
    UpAndDownhill, SlopeHold,
    ::testing::Combine(::testing::Values(0.45f, -1.f),
                       // Rolling brakes, the car table's locking brakes, and the hold the game uses.
                       ::testing::Values(SlopeCase{2000, 4000}, SlopeCase{1900, 1370}, SlopeCase{100000, 1}),
                       ::testing::Values(0.f, 180.f)));

class Kerb : public VehicleTest, public ::testing::WithParamInterface<std::tuple<float, float>> {};

TEST_P(Kerb, HitAtHundredTwentyIsNotPassedThrough) {
  const auto [com, offset] = GetParam();
  FlatGround();
  // At 33.3 m/s the car covers 0.67 m in a step, more than the kerb's depth of 0.3 m. The offsets
  // of up to 0.5 m shift the point within a step at which the front arrives, so a miss at one
  // phase is found.
  const float face = 40 + offset;  // the kerb is 0.5 m high and 0.3 m deep
  GameObject* kerb = GameObject::Create("Kerb");
  // The box is placed by its centre, so half the depth is added to put its near side at face, and
  // half the height stands it on the ground.
  kerb->transform().SetPosition({0, 0.25f, face + 0.15f});
  kerb->AddComponent<BoxCollider>()->SetSize({10, 0.5f, 0.3f});
  TestCar car = TestCar::Make({0, 0.2f, 0}, {0, com, 0});
  // The limit is above the 33.3 m/s set below, so the car is not slowed by it before the kerb.
  car.Tune([&](VehicleSettings& s) { s.maxForwardSpeed = 40; });
  Steps(50);
  car.body->SetVelocity({0, 0, 120 / 3.6f});
  car.Drive(1);
  float furthest = 0;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    // The furthest point of all steps is kept, so a car that goes through and is pushed back still
    // fails.
    furthest = std::max(furthest, car.position().z + 2.1f);  // the body's front
  }
  EXPECT_LT(furthest, face + 0.05f);
  EXPECT_TRUE(Math::IsFinite(car.position()));
  EXPECT_LT(std::abs(car.speed()), 1.f);
}

INSTANTIATE_TEST_SUITE_P(StepPhases, Kerb,
                         ::testing::Combine(::testing::Values(0.45f, -1.f),
                                            ::testing::Values(0.f, 0.17f, 0.33f, 0.5f)));

TEST_P(CarAtRest, DrivesTheSameAtAnyTimeScale) {
  FlatGround();
  std::vector<Vec3> ends;
  for (float scale : {1.f, 0.1f}) {
    TestCar car = Car({0, 0.2f, 0});
    Time::SetTimeScale(scale);
    const long long start = engine.fixedStepCount();
    // Fixed steps are counted, not frames. A frame of 1/60 s is shorter than a step of 0.02 s, so
    // it brings one step at most; at scale 0.1 it takes about twelve frames to make one.
    while (engine.fixedStepCount() - start < 300) {
      // The inputs depend on the step number and not on the clock, so step k gets the same
      // throttle and steering at both scales.
      const long long k = engine.fixedStepCount() - start;
      car.Drive(k > 50 ? 1.f : 0.f, k > 150 ? 0.6f : 0.f);
      engine.Frame(1 / 60.f);
    }
    ends.push_back(car.position());
    DestroyImmediate(car.root);
  }
  // The time scale is global and would otherwise stay at 0.1 for the tests that follow.
  Time::SetTimeScale(1);
  // Two cars that never moved off would also end in the same place, so the drive has to be a real
  // one.
  EXPECT_GT(glm::length(ends[0]), 10.f);
  EXPECT_LT(glm::length(ends[0] - ends[1]), 1e-4f);
}

TEST_P(CarAtRest, RefusesInputThatIsNotFinite) {
  LogCapture capture;
  // Messages that are logged once stay silent after an earlier test has caused them; the reset
  // lets this one be counted.
  Log::ResetOnce();
  FlatGround();
  TestCar car = Car({0, 0.2f, 0});
  // Valid values go in first, each different, so the checks below show that a refused input leaves
  // its own old value in place.
  car.Drive(0.5f, 0.25f, 0.1f, 0.2f);
  for (int i = 0; i < 3; ++i) {
    car.controller->SetThrottle(NAN);
    car.controller->SetSteering(std::numeric_limits<float>::infinity());
    car.controller->SetBrake(-NAN);
    car.controller->SetHandbrake(NAN);
    car.Tune([&](VehicleSettings& s) { s.tireFriction = NAN; });
  }
  EXPECT_FLOAT_EQ(car.controller->throttle(), 0.5f);
  EXPECT_FLOAT_EQ(car.controller->steering(), 0.25f);
  EXPECT_FLOAT_EQ(car.controller->brake(), 0.1f);
  EXPECT_FLOAT_EQ(car.controller->handbrake(), 0.2f);
  EXPECT_FLOAT_EQ(car.controller->settings().tireFriction, 1);
  // Three rounds of five bad values give a single message.
  EXPECT_EQ(capture.Count("Non-finite vehicle"), 1);
  // A finite value out of range is treated differently: it is accepted and limited to 1.
  car.controller->SetThrottle(7);
  EXPECT_FLOAT_EQ(car.controller->throttle(), 1);
  Steps(100);
  EXPECT_TRUE(Math::IsFinite(car.position()));
}

INSTANTIATE_TEST_SUITE_P(CentreOfMass, CarAtRest, ::testing::Values(0.45f, -1.f));

}  // namespace
