// The same inputs from the same start give the same drive, to the bit: ghosts and matches replay
// drives, and a drift here would show as a ghost leaving the road.
#include <bit>
#include <cstdint>
#include <vector>

#include "TestCar.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace holm;
using namespace holm::test;

namespace {

// Everything the drive leaves behind, as raw bits so that -0 and 0 or two NaNs are told apart.
struct DriveTrace {
  std::vector<uint32_t> bits;
  int collisions = 0;

  void Add(float v) { bits.push_back(std::bit_cast<uint32_t>(v)); }
  void Add(const Vec3& v) {
    for (int i = 0; i < 3; ++i) Add(v[i]);
  }
  void Add(const Quat& q) {
    for (int i = 0; i < 4; ++i) Add(q[i]);
  }
};

// A scripted drive into a loose box: full throttle, a weave of the wheel, then the brake.
DriveTrace Drive(int steps) {
  Engine engine;
  PhysicsSystem physics{engine};
  Physics::ResetLayerCollisions();
  Physics::SetGravity({0, -9.81f, 0});
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
  GameObject* box = GameObject::Create("Box");
  box->transform().SetPosition({0.4f, 0.5f, 10});
  box->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  box->AddComponent<Rigidbody>()->SetMass(150);
  TestCar car = TestCar::Make({0, 0.2f, 0});
  auto* heard = car.root->AddComponent<MessageLog>();
  DriveTrace trace;
  for (int i = 0; i < steps; ++i) {
    const bool braking = i > steps * 3 / 4;
    // Straight into the box, then a weave of the wheel.
    const float steering = i < steps / 3 ? 0.f : ((i / 40) % 2 == 0 ? 0.25f : -0.25f);
    car.Drive(braking ? 0.f : 1.f, steering, braking ? 1.f : 0.f);
    engine.RunFrames(1, Time::fixedDeltaTime());
    trace.Add(car.position());
    trace.Add(car.root->transform().rotation());
  }
  trace.Add(car.body->velocity());
  trace.Add(box->transform().position());
  for (const Heard& h : heard->heard) {
    trace.Add(h.point);
    trace.Add(h.normal);
    trace.Add(h.relativeVelocity);
    trace.Add(static_cast<float>(h.contacts));
  }
  trace.collisions = heard->Count("CollisionEnter", "Box");
  Physics::ResetLayerCollisions();
  return trace;
}

TEST(VehicleDeterminism, TheSameInputsGiveABitIdenticalDriveAndContacts) {
  constexpr int kSteps = 400;
  const DriveTrace first = Drive(kSteps);
  const DriveTrace second = Drive(kSteps);
  ASSERT_GT(first.collisions, 0) << "the drive must reach the box for its contacts to count";
  EXPECT_EQ(first.collisions, second.collisions);
  ASSERT_EQ(first.bits.size(), second.bits.size());
  for (size_t i = 0; i < first.bits.size(); ++i)
    ASSERT_EQ(first.bits[i], second.bits[i]) << "first difference at value " << i;
}

}  // namespace
