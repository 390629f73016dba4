// Bodies: gravity, the four force modes, kinematic following, centre of mass, axis locks, sleep,
// and refusal of non-finite input.
#include "PhysicsFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"

using namespace holm;
using namespace holm::test;

namespace {

TEST_F(PhysicsTest, FallsUnderGravityAndWritesItsPoseBack) {
  GameObject* ball = Box("Ball", {0, 100, 0});
  Body(ball, false, true);
  // 50 steps of 0.02 s. Updating speed before position gives a drop of 9.81 * 0.0004 * 1275 =
  // 5.003 against the exact 4.905, inside the tolerance of 0.15.
  Steps(50);
  // One second of free fall (semi-implicit steps fall a little further than the exact curve).
  EXPECT_NEAR(ball->transform().position().y, 100 - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -9.81f, 0.02f);
}

TEST_F(PhysicsTest, GravitySwitchedOnLaterStartsTheFall) {
  GameObject* obstacle = Box("Obstacle", {0, 10, 0});
  Rigidbody* rb = Body(obstacle, false, false);
  Steps(20);
  EXPECT_FLOAT_EQ(obstacle->transform().position().y, 10);
  // The body has been still for 20 steps. Switching gravity on must set it moving by itself, as
  // nothing else touches it.
  rb->SetUseGravity(true);
  Steps(20);
  // 20 steps are 0.4 s, an exact drop of 0.785. The stepped one is about 0.824.
  EXPECT_NEAR(obstacle->transform().position().y, 10 - 0.5f * 9.81f * 0.4f * 0.4f, 0.05f);
}

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one step, for 10 units on a 2 kg body
};

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityByTheirRule) {
  GameObject* go = Box("Box", {0, 0, 0});
  Rigidbody* rb = Body(go, false, false, 2);
  Steps(1);
  rb->AddForce({10, 0, 0}, GetParam().mode);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
  // A push lasts for one step. If it weren't cleared, Force would add another 0.1 here.
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);  // nothing keeps pushing
}

// For 10 units on 2 kg: Force divides by mass and scales by the step, 10 / 2 * 0.02 = 0.1.
// Acceleration leaves out the mass, 0.2. Impulse leaves out the step, 5. VelocityChange leaves out
// both, 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.f / 2 * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10.f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.f / 2},
                                           ForceCase{ForceMode::VelocityChange, 10.f}));

TEST_F(PhysicsTest, ForceAwayFromTheCentreOfMassSpinsTheBody) {
  GameObject* go = Box("Box", {0, 0, 0});
  Rigidbody* rb = Body(go, false, false);
  Steps(1);
  // The arm (1, 0, 0) crossed with the push (0, 0, 10) gives a turn of -10 about y. The full
  // impulse still goes into linear speed, 10 / 1 = 10.
  rb->AddForceAtPosition({0, 0, 10}, {1, 0, 0}, ForceMode::Impulse);
  Steps(1);
  EXPECT_NEAR(rb->velocity().z, 10, 1e-3f);
  // A push forward on the right side turns the body to the left: about -y.
  EXPECT_LT(rb->angularVelocity().y, -1.f);
  // Point velocity is v + w x r. With r.x = 1 the z part of the cross product is -w.y, hence the
  // subtraction.
  EXPECT_NEAR(rb->GetPointVelocity({1, 0, 0}).z, rb->velocity().z - rb->angularVelocity().y, 0.1f);
}

TEST_F(PhysicsTest, FrozenRotationAxesDoNotTurn) {
  GameObject* go = Box("Box", {0, 0, 0});
  Rigidbody* rb = Body(go, false, false);
  rb->SetConstraints(kFreezeRotationX | kFreezeRotationZ);
  Steps(1);
  // The same change is asked of each axis, so only the locks can explain why y turns and x and z
  // don't.
  rb->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
  Steps(5);
  EXPECT_NEAR(rb->angularVelocity().x, 0, 1e-5f);
  EXPECT_NEAR(rb->angularVelocity().z, 0, 1e-5f);
  EXPECT_GT(rb->angularVelocity().y, 4.f);
}

TEST_F(PhysicsTest, CentreOfMassFollowsTheCollidersUnlessSet) {
  GameObject* go = GameObject::Create("Body");
  Rigidbody* rb = Body(go, false, false);
  Box("Heavy", {2, 0, 0}, Vec3(2), &go->transform());  // eight times the volume of the light one
  Box("Light", {-2, 0, 0}, Vec3(1), &go->transform());
  Steps(1);
  // Weighted by volume, 8 and 1: (8 * 2 + 1 * -2) / 9 = 14 / 9, which is 2 - 4 / 9.
  EXPECT_NEAR(rb->centerOfMass().x, 2 - 4.f / 9, 1e-3f);
  // From here the given centre replaces the one worked out from the colliders. The body is
  // unrotated at the origin, so local -1 is also world -1.
  rb->SetCenterOfMass({0, -1, 0});
  Steps(1);
  EXPECT_NEAR(rb->worldCenterOfMass().y, -1, 1e-4f);
  EXPECT_NEAR(rb->position().y, 0, 1e-4f);  // the object itself did not move
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  Ground();
  GameObject* pusher = Box("Pusher", {-3, 0.5f, 0});
  Rigidbody* kinematic = Body(pusher, true);
  GameObject* crate = Box("Crate", {0, 0.5f, 0});
  Body(crate, false, true);
  Steps(5);
  for (int i = 0; i < 100; ++i) {
    // Only the transform is moved. 0.04 per step of 0.02 s is the speed of 2 expected below, and
    // 100 moves take the pusher from -3 to 1.
    pusher->transform().Translate({0.04f, 0, 0}, Space::World);
    Steps(1);
  }
  EXPECT_NEAR(kinematic->velocity().x, 2, 0.05f);  // measured from its motion
  EXPECT_NEAR(pusher->transform().position().x, 1, 1e-4f);
  // The pusher's front face ends at 1.5, so a crate with a half width of 0.5 has its centre near
  // 2. The bound of 1.8 leaves some slack.
  EXPECT_GT(crate->transform().position().x, 1.8f);
}

TEST_F(PhysicsTest, RestingBodyFallsAsleepAndWakesOnAForce) {
  Ground();
  GameObject* box = Box("Box", {0, 0.5f, 0});
  Rigidbody* rb = Body(box, false, true);
  Steps(200);
  ASSERT_TRUE(rb->IsSleeping());
  const Vec3 rest = box->transform().position();
  rb->AddForce({0, 0, 50}, ForceMode::VelocityChange);
  // The body must be awake as soon as the force is added, before the next step, or the push would
  // be lost on a sleeping body.
  EXPECT_FALSE(rb->IsSleeping());
  Steps(2);
  EXPECT_GT(box->transform().position().z, rest.z + 0.1f);
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(PhysicsTest, KinematicSwitchStopsTheSimulationOfTheBody) {
  GameObject* box = Box("Box", {0, 5, 0});
  Rigidbody* rb = Body(box, false, true);
  Steps(10);
  rb->SetKinematic(true);
  // One step passes after the switch before the height is noted, and from then on it must not
  // change at all.
  Steps(1);
  const float y = box->transform().position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(box->transform().position().y, y);
  rb->SetKinematic(false);
  Steps(10);
  // Ten steps from rest drop about 9.81 * 0.0004 * 55 = 0.216, so 0.1 is passed with room to
  // spare.
  EXPECT_LT(box->transform().position().y, y - 0.1f);
}

TEST_F(PhysicsTest, NonFiniteInputIsRefusedOnceAndTheWorldStaysFinite) {
  LogCapture capture;
  // Log remembers which once-only messages it has given. Clearing that keeps an earlier test from
  // swallowing the ones counted below.
  Log::ResetOnce();
  GameObject* box = Box("Box", {0, 1, 0});
  Rigidbody* rb = Body(box, false, true);
  box->AddComponent<SphereCollider>()->SetRadius(NAN);
  Steps(1);
  const float inf = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    rb->SetVelocity({NAN, 0, 0});
    rb->AddForce({inf, 0, 0});
    // The force itself is finite and only the point is not. The whole call must be refused, since
    // applying just the push would show up in the check of velocity x.
    rb->AddForceAtPosition({1, 0, 0}, {0, NAN, 0});
    rb->AddTorque({0, -inf, 0}, ForceMode::Impulse);
    rb->SetAngularVelocity({0, 0, NAN});
    rb->SetMass(NAN);
    box->transform().SetPosition({inf, 0, 0});
  }
  Steps(10);
  EXPECT_TRUE(Math::IsFinite(box->transform().position()));
  EXPECT_TRUE(Math::IsFinite(rb->velocity()));
  EXPECT_TRUE(Math::IsFinite(rb->angularVelocity()));
  // The NaN mass was turned down, so the body keeps the mass of 1 it was built with.
  EXPECT_FLOAT_EQ(rb->mass(), 1);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-6f);
  EXPECT_EQ(capture.Count("Non-finite Rigidbody"), 1);  // once per body, not once per call
  EXPECT_EQ(capture.Count("Non-finite collider"), 1);
}

}  // namespace
