#pragma once
// A headless world with physics, tweens and the shipped assets, a straight car-path loop, and stand-ins for
// the run controller and the player's car.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/launch/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/template/Template.h"
#include "engine/tween/TweenManager.h"
#include "game/stage/StageComponents.h"
#include "game/world/CarPathFollowObject.h"
#include "game/world/CarPathObject.h"
#include "game/world/GeneratePath.h"
#include "game/world/WorldComponents.h"
#include "tests/game/fakes/RunFakes.h"
#include "tests/support/ShippedAssets.h"

namespace holm::traffictest {

using test::MissionReport;
using test::RecordingRunReports;
using test::ScriptedPlayerCar;

class TrafficTest : public ::testing::Test {
 public:
  static constexpr float kFrame = 1 / 60.f;
  static constexpr float kLoopLength = 200;

  static void SetUpTestSuite() {
    App::RegisterEngineComponents();
    RegisterWorldComponents();
    RegisterStageComponents();
    test::MountShippedAssets({HOLM_GENERATED_ASSETS_DIR});
  }

  // A closed loop out along +z at x = 0 from `start`, back along x = -8. The turn at the near end lies
  // 40 units behind the start, so the loop runs straight from its start on.
  static BezierPath StraightLoop(float start = 0) {
    std::vector<Vec3> points;
    for (float z = start; z <= kLoopLength; z += 20) points.emplace_back(0, 0, z);
    for (float z = kLoopLength; z >= start - 40; z -= 20) points.emplace_back(-8, 0, z);
    points.emplace_back(0, 0, start - 40);
    return BezierPath(points, true);
  }

  // A car path on the straight loop (not yet started).
  CarPathObject& MakeCarPath(std::vector<int> starts, float speed, const std::string& name = "CarPath",
                             Transform* parent = nullptr) {
    GameObject* root = GameObject::Create(name, parent);
    auto* carPath = root->AddComponent<CarPathObject>();
    root->AddComponent<PathCreator>()->SetBezierPath(StraightLoop());
    carPath->distanceTravelledList = std::move(starts);
    carPath->carSpeed = speed;
    return *carPath;
  }

  static CarPathFollowObject& Car(CarPathObject& path, int index) {
    return *path.transform().GetChild(index)->gameObject().GetComponent<CarPathFollowObject>();
  }

  // A solid box on `layer` with a kinematic body, standing at `position`.
  static GameObject& MakeBody(const std::string& name, const std::string& layer, const Vec3& position) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(Layers::NameToLayer(layer));
    object->transform().SetPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetCenter({0, 0.7f, 0});
    box->SetSize({1.8f, 1.4f, 4.5f});
    auto* body = object->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    return *object;
  }

  void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

  TrafficTest() {
    engine.AddSystem(&tweens);
    engine.AddSystem(&audio);
  }

  Engine engine;
  PhysicsSystem physics{engine};
  AudioSystem audio{std::make_unique<NullAudioBackend>()};
  TweenManager tweens;
};

}  // namespace holm::traffictest
