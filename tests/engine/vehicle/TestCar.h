/*
 * Builds a drivable car from scene objects and gives tests a fixture that steps it through
 * physics. TestCar::Make assembles the body, hull, controller and wheels, after which Tune and
 * Drive hand settings and inputs to the controller. Those inputs move the car once Steps advances
 * the engine, and CircleRadius and RunUntil are loops over Steps. TestCar holds plain pointers and
 * frees nothing, so copying one yields a second handle to the same car.
 */
#pragma once
// A small road car on raycast wheels (1200 kg, 2.6 m wheelbase) and flat test ground.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

namespace holm::test {

struct TestCar {
  GameObject* root = nullptr;
  Rigidbody* body = nullptr;
  VehicleController* controller = nullptr;

  static TestCar Make(const Vec3& position, const Vec3& centerOfMass = {0, 0.45f, 0}) {
    TestCar car;
    car.root = GameObject::Create("Car");
    car.root->transform().SetPosition(position);
    car.root->SetLayer(Layers::NameToLayer("Player"));
    car.body = car.root->AddComponent<Rigidbody>();
    car.body->SetMass(1200);
    car.body->SetCenterOfMass(centerOfMass);
    auto* hull = car.root->AddComponent<BoxCollider>();
    // The box spans 0.85 ± 0.55 in height, so its underside hangs 0.3 above the car's origin.
    hull->SetCenter({0, 0.85f, 0});
    hull->SetSize({1.7f, 1.1f, 4.2f});
    car.controller = car.root->AddComponent<VehicleController>();
    GameObject* group = GameObject::Create("Wheel Colliders", &car.root->transform());
    const char* names[] = {"Wheel_Front_L", "Wheel_Front_R", "Wheel_Rear_L", "Wheel_Rear_R"};
    // Same order as the names and the controller's wheel indices: left before right, front before
    // rear.
    const Vec3 spots[] = {{-0.75f, 0.35f, 1.3f}, {0.75f, 0.35f, 1.3f}, {-0.75f, 0.35f, -1.3f}, {0.75f, 0.35f, -1.3f}};
    for (int i = 0; i < 4; ++i) {
      GameObject* wheel = GameObject::Create(names[i], &group->transform());
      wheel->transform().SetLocalPosition(spots[i]);
      // The model hangs from the car root, not from the collider, yet takes the same local spot
      // because the group in between is never moved.
      GameObject* model = GameObject::Create(std::string(names[i]) + "_Model", &car.root->transform());
      model->transform().SetLocalPosition(spots[i]);
      car.controller->SetWheel(i, wheel->AddComponent<WheelCollider>(), &model->transform());
    }
    return car;
  }

  float speed() const { return controller->forwardSpeed(); }
  // Changes some of the controller's settings and sets them back in one call.
  template <typename Change>
  void Tune(Change change) {
    // Works on a copy and hands it back whole. The result of SetSettings is not passed on, so a
    // test that expects a refusal calls SetSettings itself.
    VehicleSettings settings = controller->settings();
    change(settings);
    controller->SetSettings(settings);
  }
  Vec3 position() const { return root->transform().position(); }
  // Writes all four inputs on each call, so an omitted one goes back to zero: Drive(0, 0, 1) also
  // releases the throttle and centres the steering.
  void Drive(float throttle, float steering = 0, float brake = 0, float handbrake = 0) {
    controller->SetThrottle(throttle);
    controller->SetSteering(steering);
    controller->SetBrake(brake);
    controller->SetHandbrake(handbrake);
  }
};

class VehicleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Physics::ResetLayerCollisions();
    Physics::SetGravity({0, -9.81f, 0});
  }
  GameObject* FlatGround() {
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 thick, so centring it at -0.5 puts its top at height 0.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({4000, 1, 4000});
    return ground;
  }
  void Steps(int n) { engine.RunFrames(n, Time::fixedDeltaTime()); }
  // Holds `kmh` with full steering right for `seconds` and returns the radius of the circle driven.
  float CircleRadius(TestCar& car, float kmh, float seconds = 30) {
    car.body->SetVelocity(car.root->transform().forward() * (kmh / 3.6f));
    // Starts inverted so the first sample replaces both ends. The run has to last longer than ten
    // seconds, or no sample is taken.
    float lo = 1e9f, hi = -1e9f;
    const int steps = static_cast<int>(seconds / Time::fixedDeltaTime());
    for (int i = 0; i < steps; ++i) {
      // Throttle follows the speed error: 0.3 at the wanted speed, 0.8 when 1 m/s slow, full from
      // 1.4 m/s slow and -1 from 2.6 m/s too fast.
      car.Drive(std::clamp((kmh / 3.6f - car.speed()) * 0.5f + 0.3f, -1.f, 1.f), 1);
      Steps(1);
      // Measured after the first ten seconds, once the circle has settled.
      if (i * Time::fixedDeltaTime() > 10) {
        lo = std::min(lo, car.position().x);
        hi = std::max(hi, car.position().x);
      }
    }
    // The x extent of a full circle is its diameter, so the car must get all the way round within
    // the measured time.
    return (hi - lo) / 2;
  }
  // Runs until `done` holds or `seconds` pass; returns the time taken (or `seconds`).
  template <typename Done>
  float RunUntil(float seconds, Done done) {
    const int limit = static_cast<int>(seconds / Time::fixedDeltaTime());
    for (int i = 0; i < limit; ++i) {
      // Steps before asking, so a condition that already holds still costs one step.
      Steps(1);
      if (done()) return (i + 1) * Time::fixedDeltaTime();
    }
    return seconds;
  }

  // Declared before physics, which keeps a reference to it and is destroyed first.
  Engine engine;
  PhysicsSystem physics{engine};
};

}  // namespace holm::test
