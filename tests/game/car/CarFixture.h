#pragma once
// The real player car template on flat ground: real physics, routines and the progress manager on a
// fresh data directory with the shipped car table; on-screen controls and the run controller are
// stand-ins whose state the test sets and reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "app/GameComponents.h"
#include "engine/app/Engine.h"
#include "engine/app/launch/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderAssets.h"
#include "engine/resources/ResourceStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "engine/tween/TweenManager.h"
#include "engine/vehicle/VehicleController.h"
#include "game/progress/MainManager.h"
#include "game/vehicle/camera/CameraComponents.h"
#include "game/vehicle/car/DriveInputs.h"
#include "game/vehicle/car/PlayerController.h"
#include "tests/game/fakes/RunFakes.h"
#include "tests/support/FreshDataDirectory.h"
#include "tests/support/ShippedAssets.h"

namespace holm::cartest {

using test::RecordingRunReports;
using test::ScriptedControl;

// Mounts the shipped assets (and the generated sounds), then `extra` on top when given.
inline void MountAssets(const std::filesystem::path& extra = {}) {
  static const bool registered = [] {
    App::RegisterEngineComponents();
    // The car template carries the camera and mirror components too.
    RegisterGameComponents();
    RenderAssets::Register(ResourceStore::Get());
    return true;
  }();
  (void)registered;
  test::MountShippedAssets({HOLM_GENERATED_ASSETS_DIR, extra});
}

class CarTest : public ::testing::Test {
 protected:
  CarTest() {
    MountAssets();
    engine.AddSystem(&routines);
    engine.AddSystem(&tweens);
    engine.AddSystem(&audio);
    Physics::ResetLayerCollisions();
    Physics::SetGravity({0, -9.81f, 0});
    main = MainManager::Instance();
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({4000, 1, 4000});
    gear = test::MakeControl("btnGear");
    wheel = test::MakeControl("btnHand");
    pedals = test::MakeControl("btnBreakAccel");
    run = test::MakeRunReports();
  }
  // The player's car for `carIndex` with the given brake level, set up and settled on its wheels.
  PlayerController* MakeCar(int carIndex = 0, int brakeLevel = 0) {
    main->GetUserInfo().carIndex = carIndex;
    main->GetUserInfo().carUpgradeList[carIndex].z = static_cast<float>(brakeLevel);
    GameObject* root = Instantiate("Prefabs/InGame/Player/PlayerCar");
    if (!root) return nullptr;
    root->transform().SetPosition({0, main->GetCarHeight(carIndex).value_or(0.05f), 0});
    car = root->GetComponent<PlayerController>();
    if (!car) return nullptr;
    rb = root->GetComponent<Rigidbody>();
    kit = root->GetComponent<VehicleController>();
    Steps(1.5f);
    return car;
  }

  void Steps(float seconds) {
    engine.RunFrames(static_cast<int>(seconds / Time::fixedDeltaTime() + 0.5f), Time::fixedDeltaTime());
  }
  // Runs until `done` or `seconds` have passed; returns the time taken.
  template <typename F>
  float RunUntil(float seconds, F done) {
    float t = 0;
    while (t < seconds && !done()) {
      engine.Frame(Time::fixedDeltaTime());
      t += Time::fixedDeltaTime();
    }
    return t;
  }
  // A control a test has taken away is skipped.
  void Press(int gearPosition, int pedal, float axis = 0) {
    if (gear) gear->state = gearPosition;
    pedals->state = pedal;
    wheel->axis = axis;
  }
  float Kmh() const { return glm::length(rb->velocity()) * 3.6f; }
  Vec3 Position() const { return car->transform().position(); }

  test::FreshDataDirectory dataDir;
  Engine engine;
  PhysicsSystem physics{engine};
  RoutineScheduler routines;
  TweenManager tweens;
  AudioSystem audio{std::make_unique<NullAudioBackend>()};
  MainManager* main = nullptr;
  ScriptedControl* gear = nullptr;
  ScriptedControl* wheel = nullptr;
  ScriptedControl* pedals = nullptr;
  RecordingRunReports* run = nullptr;
  PlayerController* car = nullptr;
  Rigidbody* rb = nullptr;
  VehicleController* kit = nullptr;
};

}  // namespace holm::cartest
