#pragma once
// A stage in miniature for the goal, parking and guide objects: the shipped templates, physics,
// routines and silent audio; a recording run controller on "GameView", a gear lever on "btnGear" and
// a camera control on "btnCameraControl" that the test drives; and the player's car, a kinematic body
// on the layer "Player" with a solid hull and four parking probes under "Car_Collider".
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "game/world/RunCamera.h"
#include "game/world/RunControl.h"
#include "game/world/RunPlayerCar.h"
#include "game/world/RunReports.h"
#include "game/world/WorldComponents.h"

namespace holm::parkingtest {

struct MissionReport {
  bool onParkingArea;
  bool clearMission;
  bool operator==(const MissionReport&) const = default;
};
struct DistanceReport {
  float distance;
  float timeDelay;
};
struct NoticeReport {
  NoticeKind kind;
  int speedLimit;
  bool traficLight;
  bool isEnd;
  bool operator==(const NoticeReport&) const = default;
};

class RecordingReports : public Behaviour, public RunReports {
 public:
  void AddCrashCount(const Vec3&) override {}
  void RefreshMission(bool pIsOnParkingArea, bool clearMission) override {
    missions.push_back({pIsOnParkingArea, clearMission});
    // A finished unit must have left the group before it says so.
    if (clearMission) groupSizeAtClear.push_back(GameObject::Find("MissionObject")->transform().childCount());
  }
  void RefreshGoalMission(float distance, float timeDelay) override { distances.push_back({distance, timeDelay}); }
  void RefreshLaneMission(int, float, float, int, bool, bool) override {}
  void RefreshNotice(NoticeKind kind, int speedLimit, bool traficLight, bool isEnd) override {
    notices.push_back({kind, speedLimit, traficLight, isEnd});
  }
  void Refresh() override {}
  GamePhase GetGamePhase() const override { return GamePhase::GP_PLAYING; }

  int Clears() const {
    int n = 0;
    for (const MissionReport& r : missions) n += r.clearMission;
    return n;
  }

  std::vector<MissionReport> missions;
  std::vector<DistanceReport> distances;
  std::vector<NoticeReport> notices;
  std::vector<int> groupSizeAtClear;
};

class TestGear : public RunControl {
 public:
  void ReleasePointer() override {}
  int GetState() const override { return state; }
  int state = 0;
};

class TestCamera : public RunCamera {
 public:
  void SetCamera() override {}
  void ChangeCameraStatus() override {}
  int GetCameraType() const override { return 0; }
  void SetTopView(bool isTopView) override { topViews.push_back(isTopView); }
  bool IsTopView() const override { return !topViews.empty() && topViews.back(); }
  void SetFollow(bool) override {}
  void JumpToTarget() override {}
  std::vector<bool> topViews;
};

class TestCar : public RunPlayerCar {
 public:
  void SetPauseCar(bool) override {}
  bool GetPauseCar() const override { return false; }
  void SetCarStatus(bool isStop, bool isParkingArea) override { statuses.push_back({isStop, isParkingArea}); }
  void SetButton() override {}
  float GetSpeed() const override { return 0; }
  float GetEngineRpm() const override { return 0; }
  float GetDistance() const override { return distance; }
  Vec3 GetPosition() const override { return {}; }
  float distance = 0;
  std::vector<std::pair<bool, bool>> statuses;
};

class ParkingTest : public ::testing::Test {
 public:
  // Parking probes of the car, near its corners.
  static constexpr float kProbeX = 0.74f, kProbeZ = 1.92f;

  static void SetUpTestSuite() {
    App::RegisterEngineComponents();
    RegisterWorldComponents();
    ResourceStore& store = ResourceStore::Get();
    store.UnmountAll();
    store.Mount(std::string(HOLM_SOURCE_DIR) + "/assets");
    Template::InstallLoader(store);
  }

 protected:
  void SetUp() override {
    Time::SetTimeScale(1);
    engine.AddSystem(&routines);
    engine.AddSystem(&audio);
    reports = GameObject::Create("GameView")->AddComponent<RecordingReports>();
    gear = GameObject::Create("btnGear")->AddComponent<TestGear>();
    camera = GameObject::Create("btnCameraControl")->AddComponent<TestCamera>();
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
    car = carObject->AddComponent<TestCar>();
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
  RecordingReports* reports = nullptr;
  TestGear* gear = nullptr;
  TestCamera* camera = nullptr;
  GameObject* missionGroup = nullptr;
  GameObject* objectGroup = nullptr;
  GameObject* carObject = nullptr;
  TestCar* car = nullptr;
};

}  // namespace holm::parkingtest
