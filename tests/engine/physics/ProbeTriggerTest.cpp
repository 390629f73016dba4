// A car's probe colliders, children of its body, each enter and leave a parking bay on their own,
// and a probe that is destroyed, deactivated or switched off while inside leaves at once.
#include "PhysicsFixture.h"

using namespace holm;
using namespace holm::test;

namespace {

class Probes : public PhysicsTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    bay = Box("Bay", {0, 0.5f, 10}, {2.6f, 2, 5.5f});
    bay->GetComponent<BoxCollider>()->SetTrigger(true);
    bayLog = bay->AddComponent<MessageLog>();

    car = Box("Car", {0, 0, 0}, {1.6f, 1, 4});
    car->GetComponent<BoxCollider>()->SetCenter({0, 2.2f, 0});  // above the bay's trigger
    body = Body(car, GetParam());
    carLog = car->AddComponent<MessageLog>();
    GameObject* group = GameObject::Create("Car_Collider", &car->transform());
    const Vec3 points[] = {{-0.74f, 0.3f, 1.92f}, {0.74f, 0.3f, 1.92f}, {-0.74f, 0.3f, -1.92f}, {0.74f, 0.3f, -1.92f}};
    const char* names[] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
      GameObject* probe = Box(names[i], Vec3(0), Vec3(0.2f), &group->transform());
      probe->transform().SetLocalPosition(points[i]);
      probe->GetComponent<BoxCollider>()->SetTrigger(true);
      probeLogs.push_back(probe->AddComponent<MessageLog>());
    }
  }

  // Moves the car forward to `z`, 0.1 per step.
  void DriveTo(float z) {
    while (car->transform().position().z < z - 1e-3f) {
      if (body->isKinematic())
        car->transform().Translate({0, 0, 0.1f}, Space::World);
      else
        body->SetVelocity({0, 0, 5});
      Steps(1);
    }
    if (!body->isKinematic()) body->SetVelocity(Vec3(0));
  }

  GameObject* bay = nullptr;
  GameObject* car = nullptr;
  Rigidbody* body = nullptr;
  MessageLog* bayLog = nullptr;
  MessageLog* carLog = nullptr;
  std::vector<MessageLog*> probeLogs;
};

TEST_P(Probes, EnterTheBayOneColliderAtATime) {
  DriveTo(3);
  EXPECT_EQ(bayLog->Count("TriggerEnter"), 0);
  DriveTo(7);
  EXPECT_EQ(bayLog->Others("TriggerEnter"), (std::vector<std::string>{"FL", "FR"}));
  DriveTo(10);
  std::vector<std::string> entered = bayLog->Others("TriggerEnter");
  std::sort(entered.begin(), entered.end());
  EXPECT_EQ(entered, (std::vector<std::string>{"FL", "FR", "RL", "RR"}));
  // The body's own object hears every part, each part's object hears itself.
  EXPECT_EQ(carLog->Count("TriggerEnter", "Bay"), 4);
  for (MessageLog* probe : probeLogs) EXPECT_EQ(probe->Count("TriggerEnter", "Bay"), 1);
  EXPECT_EQ(bayLog->Count("TriggerExit"), 0);
}

TEST_P(Probes, LeaveWhenDestroyedDeactivatedOrSwitchedOff) {
  DriveTo(10);
  ASSERT_EQ(bayLog->Count("TriggerEnter"), 4);
  Destroy(probeLogs[0]->gameObject());
  Steps(1);
  EXPECT_EQ(bayLog->Others("TriggerExit"), (std::vector<std::string>{"FL"}));
  probeLogs[1]->gameObject().SetActive(false);
  EXPECT_EQ(bayLog->Others("TriggerExit"), (std::vector<std::string>{"FL", "FR"}));
  probeLogs[2]->gameObject().GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(bayLog->Count("TriggerExit", "RL"), 1);
  EXPECT_EQ(probeLogs[2]->Count("TriggerExit", "Bay"), 1);  // its object is still active and hears it too
  Steps(3);
  EXPECT_EQ(bayLog->Count("TriggerExit"), 3);
  DestroyImmediate(car);
  EXPECT_EQ(bayLog->Count("TriggerExit", "RR"), 1);
  const int heard = static_cast<int>(bayLog->heard.size());
  Steps(3);
  EXPECT_EQ(static_cast<int>(bayLog->heard.size()), heard);
}

TEST_P(Probes, ReenterAfterBeingSwitchedBackOn) {
  DriveTo(10);
  BoxCollider* probe = probeLogs[3]->gameObject().GetComponent<BoxCollider>();
  probe->SetEnabled(false);
  Steps(2);
  probe->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(bayLog->Count("TriggerEnter", "RR"), 2);
  EXPECT_EQ(bayLog->Count("TriggerExit", "RR"), 1);
}

TEST_P(Probes, FollowALocalMoveOfTheirOwn) {
  // The car set-up places its probes after the car exists; a part moved under its body moves in
  // the world too, for triggers and solid parts alike.
  DriveTo(10);
  Transform& probe = probeLogs[0]->transform();
  probe.SetLocalPosition(probe.localPosition() + Vec3(0, 0, 6));
  Steps(2);
  EXPECT_EQ(bayLog->Count("TriggerExit", "FL"), 1);
  car->GetComponent<BoxCollider>()->SetCenter({0, 0.6f, 0});  // the hull now reaches into the bay
  Steps(2);
  EXPECT_EQ(bayLog->Count("TriggerEnter", "Car"), 1);
  GameObject* bumper = Box("Bumper", Vec3(0), Vec3(0.5f), &car->transform());
  bumper->transform().SetLocalPosition({0, 3, 0});
  Steps(2);
  EXPECT_EQ(bayLog->Count("TriggerEnter", "Bumper"), 0);
  bumper->transform().SetLocalPosition({0, 0.5f, 0});
  Steps(2);
  EXPECT_EQ(bayLog->Count("TriggerEnter", "Bumper"), 1);
  EXPECT_EQ(carLog->Count("TriggerEnter", "Bay"), 6);
}

INSTANTIATE_TEST_SUITE_P(KinematicAndDynamic, Probes, ::testing::Bool(),
                         [](const auto& testInfo) { return testInfo.param ? "Kinematic" : "Dynamic"; });

}  // namespace
