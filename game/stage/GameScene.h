#pragma once
// The stage loader on "UIRoot" of the game scene: reads the stage description of the chosen mode and
// stage, places its road, world objects, player car and missions from their templates, joins the
// road, dresses it with buildings, groups the guide arrows and hands the stage to the run controller.
#include <string>
#include <vector>

#include "engine/core/Options.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameMode.h"
#include "game/shell/ScenePaths.h"
#include "game/shell/SceneScript.h"
#include "game/stage/GameView.h"
#include "game/stage/StageGroups.h"

namespace holm {

class DescriptionProblems;
struct GSE_MainClass;

class GameScene : public SceneScript {
 public:
  static const char* GetScenePath() { return ScenePaths::Game; }
  // "Json/mapData/7", "Json/mapData/M07", "Json/mapData/challenge".
  static std::string GetStageDataPath(GameMode gm, int stageNumber);

  // Builds the whole stage at once with the time scale at 0, then waits one frame.
  Routine SetStage(GameMode gm, int stageNumber, Options options);
  // Runs SetStage as a routine of the loader.
  void OnSceneLoaded(SceneLoader& loader, int sceneIndex, GameMode gm, const Options& option) override;

  GameView* view() const { return _view.Get(); }

  void Awake() override;
  // Clears what the scene file placed under "UIRoot".
  void Start() override;

 private:
  void BuildStage(GameMode gm, int stageNumber, const Options& options);
  void ShowRunController(GameMode gm, int stageNumber, const Options& options);
  static StageGroups ResetGroups(Transform& gameRoot);
  // Steps that need a description: place the lists, join the road, buildings, arrows, challenge.
  static void PlaceStage(const GSE_MainClass& stage, const StageGroups& groups, GameMode gm,
                         DescriptionProblems& problems);
  static void KeepOneMission(Transform& missionObject);
  static void HandOutCarPaths(int stageNumber, const StageGroups& groups);
  void FinishLoading();

  Handle<GameView> _view;
  // Children the scene file placed under "UIRoot", seen before any view is shown there.
  std::vector<Handle<GameObject>> _sceneChildren;
};

}  // namespace holm
