#pragma once
// A stage in miniature for the goal, parking and guide objects: the shipped templates, physics,
// routines and silent audio; a recording run controller on "GameView", a gear lever on "btnGear" and
// a camera control on "btnCameraControl" that the test drives; and the player's car, a kinematic body
// on the layer "Player" with a solid hull and four parking probes under "Car_Collider".
#include <gtest/gtest.h>

#include <string>

// Engine.h needs Component complete before it.
#include "engine/app/Engine.h"
#include "engine/app/launch/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ResourceStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/world/WorldComponents.h"
#include "tests/game/fakes/RunFakes.h"
#include "tests/support/ShippedAssets.h"

namespace holm::parkingtest {

using test::DistanceReport;
using test::MissionReport;
using test::NoticeReport;
using test::RecordingRunReports;
using test::ScriptedCamera;
using test::ScriptedControl;
using test::ScriptedPlayerCar;
using test::StatusReport;

class ParkingTest : public ::testing::Test {
 public:
  // Parking probes of the car, near its corners.
  static constexpr float kProbeX = 0.74f, kProbeZ = 1.92f;

  static void SetUpTestSuite() {
    App::RegisterEngineComponents();
    RegisterWorldComponents();
    test::MountShippedAssets();
  }

 protected:
  void SetUp() override {
    Time::SetTimeScale(1);
    engine.AddSystem(&routines);
    engine.AddSystem(&audio);
    reports = test::MakeRunReports();
    gear = test::MakeControl("btnGear");
    camera = test::MakeCamera();
    GameObject* root = GameObject::Create("GameRoot");
    missionGroup = GameObject::Create("MissionObject", &root->transform());
    objectGroup = GameObject::Create("Object", &root->transform());
    MakeCar(*GameObject::Create("Player", &root->transform()));
  }
  void TearDown() override { Time::SetTimeScale(1); }

  void MakeCar(GameObject& playerGroup) {
    carObject = GameObject::Create("PlayerCar", &playerGroup.transform());
    carObject->SetLayer(Layers::NameToLayer("Player"));
    carObject->AddComponent<Rigidbody>()->SetKinematic(true);
    car = carObject->AddComponent<ScriptedPlayerCar>();
    auto* hull = carObject->AddComponent<BoxCollider>();
    hull->SetCenter({0, 0.8f, 0});
    hull->SetSize({1.8f, 1.4f, 4.4f});
    GameObject* probes = GameObject::Create("Car_Collider", &carObject->transform());
    for (float x : {-kProbeX, kProbeX})
      for (float z : {kProbeZ, -kProbeZ}) {
        GameObject* probe = GameObject::Create("Probe", &probes->transform());
        probe->transform().SetLocalPosition({x, 0.3f, z});
        auto* box = probe->AddComponent<BoxCollider>();
        box->SetTrigger(true);
        box->SetSize(Vec3(0.2f));
      }
    // Far from everything until a test drives it somewhere.
    carObject->transform().SetPosition({0, 0, -200});
  }

  GameObject* Place(const std::string& path, GameObject* group, const Vec3& position = Vec3(0), float yaw = 0) {
    std::shared_ptr<Template> source = Template::Load(path);
    EXPECT_NE(source, nullptr) << path;
    GameObject* object = source ? TemplateInstantiator::Instantiate(*source, &group->transform()) : nullptr;
    if (object) object->transform().SetPositionAndRotation(position, Math::Euler(0, yaw, 0));
    return object;
  }

  // Puts the car there and lets the physics see it.
  void DriveTo(const Vec3& position, float yaw = 0) {
    carObject->transform().SetPositionAndRotation(position, Math::Euler(0, yaw, 0));
    Settle();
  }
  void Settle() { engine.RunFrames(4); }

  RoutineScheduler routines;
  AudioSystem audio{std::make_unique<NullAudioBackend>()};
  Engine engine;
  PhysicsSystem physics{engine};
  RecordingRunReports* reports = nullptr;
  ScriptedControl* gear = nullptr;
  ScriptedCamera* camera = nullptr;
  GameObject* missionGroup = nullptr;
  GameObject* objectGroup = nullptr;
  GameObject* carObject = nullptr;
  ScriptedPlayerCar* car = nullptr;
};

}  // namespace holm::parkingtest
