#pragma once
// The rule objects in the content tests' world (physics, the shipped assets) with silent audio, a
// recording run controller on "GameView", a player car on "PlayerCar" whose road distance and
// position the test sets, and a real road joined from shipped pieces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/MapTool.h"
#include "game/world/GeneratePath.h"
#include "tests/game/content/ContentFixture.h"
#include "tests/game/fakes/RunFakes.h"

namespace holm::ruletest {

using test::LaneReport;
using test::MissionReport;
using test::NoticeReport;
using test::RecordingRunReports;
using test::ScriptedPlayerCar;

class RuleTest : public contenttest::ContentTest {
 public:
  void SetUp() override {
    engine.AddSystem(&audio);
    reports = test::MakeRunReports();
  }

  // A road of `level` from the given pieces (the start piece comes first), joined by the road builder.
  Transform& BuildRoad(int level, const std::vector<std::string>& kinds) {
    GameObject* plane = GameObject::Create("Plane");
    plane->AddComponent<PathCreator>();
    plane->AddComponent<GeneratePath>();
    auto* tool = plane->AddComponent<MapTool>();
    tool->roadLevel = level;
    for (const std::string& kind : kinds) {
      const std::string name = std::to_string(level) + kind;
      std::shared_ptr<Template> piece = Template::Load("Prefabs/InGame/Plane/" + name);
      EXPECT_TRUE(piece) << name;
      if (piece) TemplateInstantiator::Instantiate(*piece, &plane->transform())->name = name;
    }
    tool->OnReset();
    return plane->transform();
  }
  static const VertexPath& RoadPath() { return GameObject::Find("Plane")->GetComponent<PathCreator>()->path(); }

  GameObject* Place(const std::string& path, GameObject* parent = nullptr) {
    std::shared_ptr<Template> source = Template::Load(path);
    EXPECT_TRUE(source) << path;
    return source ? TemplateInstantiator::Instantiate(*source, parent ? &parent->transform() : nullptr) : nullptr;
  }

  // The player's car: a body on the "Player" layer with a front and a rear collider, moved by the test
  // (kinematic) or flying at its velocity (no gravity, no drag).
  Rigidbody& MakeCar(const Vec3& position, bool kinematic = true) {
    GameObject* car = GameObject::Create("PlayerCar");
    car->SetLayer(Layers::NameToLayer("Player"));
    car->transform().SetPosition(position);
    auto* body = car->AddComponent<Rigidbody>();
    body->SetKinematic(kinematic);
    body->SetUseGravity(false);
    for (float z : {-1.2f, 1.2f}) {
      GameObject* part = GameObject::Create("Part", &car->transform());
      part->transform().SetLocalPosition(Vec3(0, 0.7f, z));
      part->AddComponent<BoxCollider>()->SetSize(Vec3(1.8f, 1.2f, 2.0f));
    }
    return *body;
  }

  // A trigger box on a new object, with the rule component T.
  template <typename T>
  T& MakeTrigger(const std::string& name, const Vec3& position, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(Vec3(10, 3, 1));
    return *object->AddComponent<T>();
  }

  void Frames(int count, float dt = 0.02f) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
  }

  AudioSystem audio{std::make_unique<NullAudioBackend>()};
  RecordingRunReports* reports = nullptr;
};

}  // namespace holm::ruletest
