#include "game/screens/StageEntry.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "game/progress/MainManager.h"
#include "game/screens/MainScene.h"
#include "game/shell/SceneLoader.h"
#include "game/stage/GameScene.h"
#include "game/ui/UIManager.h"

namespace holm {
namespace {

int requestedStage = 1;
GameMode requestedMode = GameMode::GM_STAGE;

bool StageExists(GameMode mode, int stageNumber) {
  return ResourceStore::Get().Resolve(GameScene::GetStageDataPath(mode, stageNumber), {".json"}).has_value();
}

}  // namespace

void StageEntry::Request(int stageNumber, GameMode mode) {
  requestedStage = stageNumber;
  requestedMode = mode;
}

void StageEntry::Start() {
  // The first touch runs the start-up sequence.
  MainManager::Instance();
  // Like every scene script, it starts on an empty view stack, which also covers the load.
  UIManager::Instance()->Cleanse();
  SceneLoader* loader = SceneLoader::Instance();
  if (!StageExists(requestedMode, requestedStage)) {
    Log::Error("There is no stage {}; starting in the lobby",
               GameScene::GetStageDataPath(requestedMode, requestedStage));
    loader->SceneLoad(MainScene::GetScenePath(), 0, GameMode::GM_STAGE, false);
    return;
  }
  loader->SceneLoad(GameScene::GetScenePath(), requestedStage, requestedMode, false);
}

}  // namespace holm
