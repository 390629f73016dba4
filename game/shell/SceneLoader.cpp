/*
 * SceneLoad silences the effects and starts LoadScene as a routine on the loader, not on the
 * caller's scene. LoadScene polls the load once per frame and then passes path, number, mode and
 * options to OnLoaded. That method picks the follow-up by path: a stage build in the game scene, a
 * two-player request in the lobby, nothing elsewhere.
 */
#include "game/shell/SceneLoader.h"

#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneManager.h"
#include "game/data/MetaInfo.h"
#include "game/services/AdaptManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/MainScene.h"
#include "game/stage/GameScene.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {
constexpr const char* kLoadingPopup = "LoadingPopup";
}

void SceneLoader::SceneLoad(const std::string& path, int sceneNumber, GameMode gm, bool delay, Options option) {
  AudioManager::Instance()->StopSFXAll();
  Routines::Start(*this, LoadScene(path, sceneNumber, gm, delay, std::move(option)));
}

// The arguments are taken by value because the routine still reads them after SceneLoad has
// returned.
Routine SceneLoader::LoadScene(std::string path, int sceneIndex, GameMode gm, bool delay, Options option) {
  // Counted in real time, so a time scale of 0 left by the old scene cannot hold it up.
  if (delay) co_await WaitForSecondsRealtime(MetaInfo::adsFullSceneChangeDelayTime);
  Engine* engine = Engine::Current();
  if (!engine) {
    Log::Error("SceneLoader: no engine to load {}", path);
    co_return;
  }
  std::shared_ptr<AsyncOperation> load = engine->scenes().LoadSceneAsync(path);
  load->allowSceneActivation = false;
  UIManager::Instance()->Show(kLoadingPopup);
  Time::SetTimeScale(0);
  while (!load->isDone()) {
    if (load->progress() > kActivationProgress) load->allowSceneActivation = true;
    co_await NextFrame();
  }
  // Set back before the result is tested, so a failed load does not leave the old scene at 0.
  Time::SetTimeScale(1);
  // A failed load keeps the old scene, which would otherwise stay covered.
  if (!load->succeeded()) {
    UIManager::Instance()->Hide(kLoadingPopup);
    co_return;
  }
  Log::Info("SceneLoader : {} loaded at frame {}", path, Time::frameCount());
  OnLoaded(path, sceneIndex, gm, option);
}

void SceneLoader::OnLoaded(const std::string& path, int sceneIndex, GameMode gm, const Options& option) {
  if (path == GameScene::GetScenePath()) {
    GameObject* uiRoot = GameObject::Find("UIRoot");
    GameScene* gameScene = uiRoot ? uiRoot->GetComponent<GameScene>() : nullptr;
    if (!gameScene) {
      Log::Error("SceneLoader: the game scene has no GameScene on \"UIRoot\"");
      return;
    }
    Routines::Start(*this, gameScene->SetStage(gm, sceneIndex, option));
    return;
  }
  if (path == MainScene::GetScenePath() && option.Get<bool>("isMulti", false))
    AdaptManager::Instance()->SendMultiplay();
}

}  // namespace holm
