// Collision messages: contact points and normals, relative velocity, and the enter-stay-exit cycle.
#include "PhysicsFixture.h"

#include "engine/physics/MeshCollider.h"

using namespace holm;
using namespace holm::test;

namespace {

// A flat square of 100 by 100 at y = 0, made of two triangles that share the diagonal from corner
// 0 to corner 2. Both are wound so that the cross product of their edges points up; reversing the
// index order would turn the faces downward.
GameObject* MeshGround() {
  GameObject* go = GameObject::Create("Ground");
  go->AddComponent<MeshCollider>()->SetMesh({{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}},
                                            {0, 1, 2, 0, 2, 3});
  return go;
}

// The parameter chooses the ground, true for the mesh and false for the box, so both collider
// kinds must meet the same expectations.
class DroppedBox : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DroppedBox, TouchesDownWithPointOnThePlaneAndNormalsFacingEachSide) {
  GameObject* ground = GetParam() ? MeshGround() : Ground();
  auto* groundLog = ground->AddComponent<MessageLog>();
  GameObject* box = Box("Box", {3, 2.5f, -2});
  Body(box, false, true);
  auto* boxLog = box->AddComponent<MessageLog>();
  // The box drops from y = 2.5 to its resting height of 0.5. At 9.81 m/s² that takes about 0.64 s,
  // or 32 steps of 0.02 s, which leaves enough of the 100 steps for the more than 50 stay messages
  // expected below.
  Steps(100);

  ASSERT_EQ(boxLog->Count("CollisionEnter", "Ground"), 1);
  const Heard& hit = *boxLog->First("CollisionEnter");
  EXPECT_GE(hit.contacts, 1);
  EXPECT_NEAR(hit.point.y, 0, 0.05f);
  // The reported point may be any spot under the box, up to a corner 0.5 from its centre, hence
  // the wide tolerance.
  EXPECT_NEAR(hit.point.x, 3, 0.6f);
  EXPECT_NEAR(hit.point.z, -2, 0.6f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);  // away from the ground, toward the box
  // Falling two metres: the ground comes up at the box at about 6 m/s.
  EXPECT_GT(hit.relativeVelocity.y, 5.f);
  EXPECT_LT(hit.relativeVelocity.y, 7.f);

  // The ground hears the same touch from its own side, so the normal and the relative velocity
  // change sign.
  const Heard& seen = *groundLog->First("CollisionEnter");
  EXPECT_EQ(seen.other, "Box");
  EXPECT_NEAR(seen.normal.y, -1, 1e-3f);
  EXPECT_LT(seen.relativeVelocity.y, -5.f);

  // Resting: four corners, steady, no bounce.
  EXPECT_EQ(boxLog->Count("CollisionExit"), 0);
  EXPECT_GT(boxLog->Count("CollisionStay"), 50);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(BoxAndMeshGround, DroppedBox, ::testing::Bool(),
                         [](const auto& testInfo) { return testInfo.param ? "Mesh" : "Box"; });

TEST_F(PhysicsTest, CollisionExitsWhenTheBodyIsLifted) {
  Ground();
  GameObject* box = Box("Box", {0, 0.5f, 0});
  Rigidbody* rb = Body(box, false, true);
  auto* log = box->AddComponent<MessageLog>();
  Steps(10);
  ASSERT_EQ(log->Count("CollisionEnter"), 1);
  // Without gravity the box keeps its 5 m/s and rises about 1 m in ten steps, well clear of the
  // ground.
  rb->SetUseGravity(false);
  rb->SetVelocity({0, 5, 0});
  Steps(10);
  EXPECT_EQ(log->Count("CollisionExit", "Ground"), 1);
  EXPECT_EQ(log->First("CollisionExit")->contacts, 0);
}

TEST_F(PhysicsTest, PartsOfABodyReportTheirOwnCollider) {
  Ground();
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition({0, 1, 0});
  Body(car, false, true);
  auto* carLog = car->AddComponent<MessageLog>();
  // The left part is lower, so it lands first.
  GameObject* left = Box("Left", Vec3(0), Vec3(1), &car->transform());
  // The left part's underside starts at 0.3 and the right one's at 0.5, so the car tips after the
  // first touch.
  left->transform().SetLocalPosition({-1, -0.2f, 0});
  GameObject* right = Box("Right", Vec3(0), Vec3(1), &car->transform());
  right->transform().SetLocalPosition({1, 0, 0});
  auto* leftLog = left->AddComponent<MessageLog>();
  auto* rightLog = right->AddComponent<MessageLog>();
  Steps(100);
  const int leftHits = leftLog->Count("CollisionEnter", "Ground");
  const int rightHits = rightLog->Count("CollisionEnter", "Ground");
  EXPECT_GE(leftHits, 1);
  EXPECT_GE(rightHits, 1);
  // Rocking may make a part land more than once, so no fixed count is expected; the body's object
  // must hear exactly the sum of its parts.
  EXPECT_EQ(carLog->Count("CollisionEnter", "Ground"), leftHits + rightHits);
  EXPECT_EQ(leftLog->Count("CollisionEnter"), leftHits);
  EXPECT_EQ(rightLog->Count("CollisionEnter", "Left"), 0);  // parts of one body never meet
}

TEST_F(PhysicsTest, DestroyedGroundEndsTheContactAndWakesTheBody) {
  GameObject* ground = Ground();
  GameObject* box = Box("Box", {0, 0.5f, 0});
  Rigidbody* rb = Body(box, false, true);
  auto* log = box->AddComponent<MessageLog>();
  Steps(200);
  // The box has to be asleep first, because a sleeping body that nobody wakes would stay hanging
  // at 0.5 once its ground is gone.
  ASSERT_TRUE(rb->IsSleeping());
  Destroy(ground);
  Steps(30);
  EXPECT_EQ(log->Count("CollisionExit", "Ground"), 1);
  EXPECT_LT(box->transform().position().y, 0.f);
}

}  // namespace
