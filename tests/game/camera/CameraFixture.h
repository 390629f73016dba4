#pragma once
// A headless game scene with the pieces the camera control finds by name: the player's car with its
// camera pivot and target, "MainCamera" with its follower, a run controller that counts redraws and
// the HUD's "btnCameraControl". The progress manager runs on a fresh data directory and the real
// car table, so the camera kind goes through the real device settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/ResourceStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiComponents.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/ui/GameUiComponents.h"
#include "game/vehicle/camera/CameraComponents.h"
#include "game/vehicle/camera/CameraControlButton.h"
#include "game/vehicle/camera/CameraTraking.h"
#include "tests/game/fakes/RunFakes.h"
#include "tests/support/FreshDataDirectory.h"
#include "tests/support/ShippedAssets.h"

namespace holm::cameratest {

using test::RecordingRunReports;

// One game run: an engine of its own, so a second run is a restart of the game.
struct GameRun {
  GameRun() {
    engine.AddSystem(&routines);
    engine.AddSystem(&tweens);
    engine.AddSystem(&audio);
  }
  // Systems first, so the engine's world goes before them.
  RoutineScheduler routines;
  TweenManager tweens;
  AudioSystem audio{std::make_unique<NullAudioBackend>()};
  Engine engine;
};

inline bool Near(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) { return glm::length(a - b) <= tolerance; }

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    RegisterAudioComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterGameUiComponents();
    RegisterCameraComponents();
    test::RegisterRunFakes();
    test::MountShippedAssets();
    run = std::make_unique<GameRun>();
  }
  ~CameraTest() override {
    run.reset();
    Time::SetTimeScale(1);
    ResourceStore::Get().UnmountAll();
    ResourceStore::Get().ClearCache();
  }

  // Ends this run's world and starts the game again on the same data directory.
  void RestartGame() {
    run.reset();
    run = std::make_unique<GameRun>();
  }

  void BuildScene() {
    car = GameObject::Create("PlayerCar");
    car->transform().SetPosition(Vec3(12, 0.4f, 40));
    car->transform().SetEulerAngles(Vec3(0, 30, 0));
    GameObject* pivot = GameObject::Create("MainCameraPivot", &car->transform());
    target = GameObject::Create("MainCameraTarget", &pivot->transform());
    mainCamera = GameObject::Create("MainCamera");
    mainCamera->AddComponent<Camera>();
    tracking = mainCamera->AddComponent<CameraTraking>();
    reports = test::MakeRunReports();
    hud = GameObject::Create("btnCameraControl");
    control = hud->AddComponent<CameraControlButton>();
    Frame();
  }

  void Frame(float dt = 1 / 60.f) { run->engine.Frame(dt); }
  void Frames(int count, float dt = 1 / 60.f) { run->engine.RunFrames(count, dt); }

  // The settings file as saved, or an empty object when there is none.
  nlohmann::json SavedSettings() const {
    std::ifstream in(dir.path() / "Json" / "hardwareInfo.json");
    if (!in) return nlohmann::json::object();
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
  }
  void WriteSettings(const std::string& json) {
    std::filesystem::create_directories(dir.path() / "Json");
    std::ofstream(dir.path() / "Json" / "hardwareInfo.json") << json;
  }

  test::FreshDataDirectory dir;
  std::unique_ptr<GameRun> run;
  GameObject* car = nullptr;
  GameObject* target = nullptr;
  GameObject* mainCamera = nullptr;
  GameObject* hud = nullptr;
  CameraTraking* tracking = nullptr;
  RecordingRunReports* reports = nullptr;
  CameraControlButton* control = nullptr;
};

}  // namespace holm::cameratest
