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

bool StageExists(int stageNumber) {
  return ResourceStore::Get().Resolve("Json/mapData/" + std::to_string(stageNumber), {".json"}).has_value();
}

}  // namespace

void StageEntry::Request(int stageNumber) { requestedStage = stageNumber; }

void StageEntry::Start() {
  // The first touch runs the start-up sequence.
  MainManager::Instance();
  // Like every scene script, it starts on an empty view stack, which also covers the load.
  UIManager::Instance()->Cleanse();
  SceneLoader* loader = SceneLoader::Instance();
  if (!StageExists(requestedStage)) {
    Log::Error("There is no stage {}; starting in the lobby", requestedStage);
    loader->SceneLoad(MainScene::GetScenePath(), 0, GameMode::GM_STAGE, false);
    return;
  }
  loader->SceneLoad(GameScene::GetScenePath(), requestedStage, GameMode::GM_STAGE, false);
}

}  // namespace holm
