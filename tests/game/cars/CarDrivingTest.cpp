// A player car model on the vehicle kit, wired as the car set-up wires it: wheel colliders moved
// onto the model's wheels, front axle first, left and right alternating. Real physics on flat ground.
#include <gtest/gtest.h>

#include "CarAssets.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/template/TemplateInstantiator.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

namespace holm::test {
namespace {

constexpr const char* kWheels[] = {"Wheel_Front_L", "Wheel_Front_R", "Wheel_Rear_L", "Wheel_Rear_R"};

class CarDrivingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MountCarAssets();
    Physics::ResetLayerCollisions();
    Physics::SetGravity({0, -9.81f, 0});
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({2000, 1, 2000});
  }

  // Dresses the player's car template with a model the way the car set-up does: the model goes
  // under the first child, each wheel collider moves onto its wheel and wakes, front axle first.
  GameObject* MakeCar(const std::string& model, float mass, float lift) {
    GameObject* root = Instantiate("Prefabs/InGame/Player/PlayerCar");
    if (!root) return nullptr;
    root->transform().SetPosition({0, lift, 0});
    root->GetComponent<Rigidbody>()->SetMass(mass);
    controller = root->GetComponent<VehicleController>();
    Transform& body = *root->transform().GetChild(0);
    GameObject* car = Instantiate("Prefabs/InGame/Object/" + model, &body);
    if (!car || !controller) return nullptr;
    car->SetLayer(Layers::NameToLayer("Player"));
    for (int i = 0; i < 4; ++i) {
      Transform* visual = car->transform().Find(kWheels[i]);
      Transform* collider = body.Find(std::string("Wheel Colliders/") + kWheels[i]);
      if (!visual || !collider) return nullptr;
      collider->SetPosition(visual->position());
      collider->gameObject().SetActive(true);
      auto* wheel = collider->gameObject().GetComponent<WheelCollider>();
      wheel->SetRadius(visual->gameObject().GetComponent<MeshRenderer>()->worldBounds().extents().y);
      controller->SetWheel(i, wheel, visual);
    }
    controller->SetEnabled(true);
    return root;
  }

  void Steps(float seconds) {
    engine.RunFrames(static_cast<int>(seconds / Time::fixedDeltaTime()), Time::fixedDeltaTime());
  }
  void Drive(float throttle, float brake, float handbrake) {
    controller->SetThrottle(throttle);
    controller->SetBrake(brake);
    controller->SetHandbrake(handbrake);
  }

  Engine engine;
  PhysicsSystem physics{engine};
  VehicleController* controller = nullptr;
};

// Light and heavy, low and high cars, with the masses of the car table's notes.
struct DriveCase {
  const char* model;
  float mass;
  float lift;
};
constexpr DriveCase kCases[] = {{"Car_Compact1", 1100, 0.05f},
                                {"Car_Sedan4", 1550, 0.05f},
                                {"Car_Pickup3", 2100, 0.08f},
                                {"Car_Van1", 2300, 0.08f}};

TEST_F(CarDrivingTest, SettlesDrivesForwardUnderThrottleAndStopsUnderBrake) {
  for (const DriveCase& c : kCases) {
    SCOPED_TRACE(c.model);
    GameObject* car = MakeCar(c.model, c.mass, c.lift);
    ASSERT_NE(car, nullptr);
    Transform& t = car->transform();

    Steps(2);
    const float restY = t.position().y;
    Steps(1);
    EXPECT_NEAR(t.position().y, restY, 0.01f) << "no bounce or sinking at rest";
    EXPECT_LT(std::abs(controller->forwardSpeed()), 0.05f);
    // Resting on its wheels: the body clear of the road, the tyres on it.
    const Bounds body =
        t.GetChild(0)->GetChild(3)->GetChild(0)->gameObject().GetComponent<MeshRenderer>()->worldBounds();
    EXPECT_GT(body.min.y, 0.1f);
    const Bounds tyre = t.GetChild(0)
                            ->Find(std::string(c.model) + "/Wheel_Rear_L")
                            ->gameObject()
                            .GetComponent<MeshRenderer>()
                            ->worldBounds();
    EXPECT_NEAR(tyre.min.y, 0, 0.05f);
    const Vec3 start = t.position();

    Drive(1, 0, 0);
    Steps(4);
    EXPECT_GT(controller->forwardSpeed(), 5.f);
    EXPECT_GT(t.position().z - start.z, 8.f);
    EXPECT_LT(std::abs(t.position().x - start.x), 0.5f) << "drives straight";
    EXPECT_LT(std::abs(t.up().y - 1), 0.02f) << "stays upright";

    Drive(0, 1, 1);
    Steps(4);
    EXPECT_LT(std::abs(controller->forwardSpeed()), 0.1f);
    const Vec3 stopped = t.position();
    Steps(1);
    EXPECT_LT(glm::length(t.position() - stopped), 0.02f) << "stays where it stopped";
    DestroyImmediate(car);
  }
}

// Counts the solid contacts its car's body reports.
class ContactCounter : public Component {
 public:
  int contacts = 0;
  void OnCollisionEnter(const Collision&) override { ++contacts; }
};

TEST_F(CarDrivingTest, ATrafficCarIsSolidToThePlayersCar) {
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

  GameObject* car = MakeCar("Car_Compact1", 1100, 0.05f);
  ASSERT_NE(car, nullptr);
  auto* counter = car->AddComponent<ContactCounter>();
  Steps(1);
  Drive(1, 0, 0);
  Steps(5);
  EXPECT_GT(counter->contacts, 0);
  // Stopped by the traffic car's body, not driven through it.
  EXPECT_LT(car->transform().position().z, 14 - 2.35f);
}

}  // namespace
}  // namespace holm::test
