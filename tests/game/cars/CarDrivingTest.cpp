// A player car model on the vehicle kit, wired as the car set-up wires it: wheel colliders moved
// onto the model's wheels, front axle first, left and right alternating. Real physics on flat ground.
#include <gtest/gtest.h>

#include "CarAssets.h"
#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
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

  // The rig the car set-up dresses: a body with its wheel colliders and the model under it.
  GameObject* MakeCar(const std::string& model, float mass, float lift) {
    GameObject* root = GameObject::Create("PlayerCar");
    root->transform().SetPosition({0, lift, 0});
    Rigidbody* rb = root->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    rb->SetCenterOfMass({0, -1, 0});
    controller = root->AddComponent<VehicleController>();
    GameObject* body = GameObject::Create("Body", &root->transform());
    GameObject* colliders = GameObject::Create("Wheel Colliders", &body->transform());
    GameObject* car = Instantiate("Prefabs/InGame/Object/" + model, &body->transform());
    if (!car) return nullptr;
    car->SetLayer(Layers::NameToLayer("Player"));
    for (int i = 0; i < 4; ++i) {
      Transform* visual = car->transform().Find(kWheels[i]);
      if (!visual) return nullptr;
      GameObject* w = GameObject::Create(kWheels[i], &colliders->transform());
      w->transform().SetPosition(visual->position());
      auto* wheel = w->AddComponent<WheelCollider>();
      wheel->SetRadius(visual->gameObject().GetComponent<MeshRenderer>()->worldBounds().extents().y);
      controller->SetWheel(i, wheel, visual);
    }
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

TEST_F(CarDrivingTest, SettlesDrivesForwardUnderThrottleAndStopsUnderBrake) {
  GameObject* car = MakeCar("Car_Compact1", 1100, 0.05f);
  ASSERT_NE(car, nullptr);
  Transform& t = car->transform();

  Steps(2);
  const float restY = t.position().y;
  Steps(1);
  EXPECT_NEAR(t.position().y, restY, 0.01f) << "no bounce or sinking at rest";
  EXPECT_GT(restY, -0.15f);
  EXPECT_LT(restY, 0.3f);
  EXPECT_LT(std::abs(controller->forwardSpeed()), 0.05f);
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
}

}  // namespace
}  // namespace holm::test
