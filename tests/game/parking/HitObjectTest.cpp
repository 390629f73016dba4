// A cone on the road, knocked by the car's hull: it flies off away from the car, stops touching the
// car, its animations stop and it is gone two seconds later.
#include "ParkingFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "game/world/HitObject.h"

using namespace holm;
using namespace holm::parkingtest;

namespace {

TEST_F(ParkingTest, AKnockedConeFliesAwayFromTheCarAndIsGoneTwoSecondsLater) {
  GameObject* holder = GameObject::Create("ConeHolder", &objectGroup->transform());
  auto* holderAnimation = holder->AddComponent<Animator>();
  LogCapture log;
  GameObject* cone = Place("Prefabs/InGame/Object/Hit_Cone", holder, {0, 0, 10});
  ASSERT_NE(cone, nullptr);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  ASSERT_NE(cone->GetComponent<HitObject>(), nullptr);
  auto* body = cone->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->useGravity()) << "it stands still until hit";
  Handle<GameObject> object(cone);
  Settle();
  EXPECT_TRUE(holderAnimation->enabled());

  // The hull's front edge just past the cone's near side.
  DriveTo({0, 0, 7.7f});
  ASSERT_TRUE(object);
  EXPECT_EQ(cone->layer(), Layers::NameToLayer("HitEndObject"));
  EXPECT_TRUE(body->useGravity());
  EXPECT_GT(body->velocity().z, 0.f) << "pushed away from the car";
  EXPECT_FALSE(holderAnimation->enabled());

  engine.RunFrames(100);
  EXPECT_TRUE(object) << "still flying before its two seconds are up";
  engine.RunFrames(30);
  EXPECT_FALSE(object);
}

TEST_F(ParkingTest, AConeNotTouchedByThePlayerStands) {
  GameObject* cone = Place("Prefabs/InGame/Object/Hit_Cone", objectGroup, {0, 0, 10});
  ASSERT_NE(cone, nullptr);
  // Another car of the traffic, not the player's.
  GameObject* other = GameObject::Create("Traffic", &objectGroup->transform());
  other->AddComponent<Rigidbody>()->SetKinematic(true);
  other->AddComponent<BoxCollider>()->SetSize({1.8f, 1.4f, 4.4f});
  other->transform().SetPosition({0, 0.7f, 7.7f});
  engine.RunFrames(10);
  EXPECT_EQ(cone->layer(), Layers::NameToLayer("HitObject"));
  EXPECT_FALSE(cone->GetComponent<Rigidbody>()->useGravity());
}

}  // namespace
