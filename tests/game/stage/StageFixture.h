#pragma once
// The game scene of the stage fixtures, loaded in a headless engine with routines: shared by the
// stage tests, the stage fuzz target and the stage benchmark.
#include <filesystem>
#include <string>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/resources/ResourceStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Routines.h"
#include "engine/template/TemplateSceneBuilder.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageComponents.h"
#include "game/ui/GameUiComponents.h"
#include "game/ui/ViewBase.h"
#include "game/world/WorldComponents.h"
#include "tests/support/WriteResource.h"

namespace holm::stagetest {

using test::WriteResource;

// Stands in for the loading cover, which the stage shows while it builds.
class LoadingPopup : public ViewBase {};

inline std::filesystem::path FixtureRoot() { return std::filesystem::path(HOLM_SOURCE_DIR) / "tests/fixtures/stage"; }

inline void RegisterStageTypes() {
  RegisterWorldComponents();
  RegisterGameUiComponents();
  RegisterStageComponents();
  ComponentRegistry::Get().Add<LoadingPopup>("LoadingPopup");
}

// An engine running the fixture's game scene. `scratch`, when given, is mounted over the fixtures so
// that its descriptions win.
class StageWorld {
 public:
  explicit StageWorld(const std::filesystem::path& scratch = {}) {
    engine.AddSystem(&routines);
    ResourceStore::Get().UnmountAll();
    ResourceStore::Get().Mount(FixtureRoot());
    if (!scratch.empty()) ResourceStore::Get().Mount(scratch);
    InstallTemplateSceneBuilder(engine.scenes());
    engine.scenes().LoadScene(GameScene::GetScenePath());
  }
  ~StageWorld() { ResourceStore::Get().UnmountAll(); }

  GameScene* scene() const {
    GameObject* root = GameObject::Find("UIRoot");
    return root ? root->GetComponent<GameScene>() : nullptr;
  }
  Transform* group(const std::string& name) const {
    GameObject* root = GameObject::Find("GameRoot");
    return root ? root->transform().Find(name) : nullptr;
  }
  // Runs the loader up to its wait for the next frame: the stage is built when this returns.
  void SetStage(GameMode gm, int stageNumber, Options options = {}) {
    if (GameScene* loader = scene()) Routines::Start(*loader, loader->SetStage(gm, stageNumber, std::move(options)));
  }

  Engine engine;
  RoutineScheduler routines;
};

}  // namespace holm::stagetest
