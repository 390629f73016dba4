/*
 * Runs each scene change as one routine on the loader: an optional real-time wait, an asynchronous
 * load polled once a frame, then the hand-over to the new scene's script and to the arrival
 * registered for its path. Without an engine, or when the load fails, the routine ends early and
 * neither is called.
 */
#include "game/shell/SceneLoader.h"

#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/data/MetaInfo.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LoadingCover.h"
#include "game/shell/ScenePaths.h"
#include "game/shell/SceneScript.h"

namespace holm {

namespace {

LoadingCover* FindCover() { return FindObjectOfType<LoadingCover>(); }

}  // namespace

void SceneLoader::SceneLoad(const std::string& path, int sceneNumber, GameMode gm, bool delay, Options option) {
  AudioManager::Instance()->StopSFXAll();
  Routines::Start(*this, LoadScene(path, sceneNumber, gm, delay, std::move(option)));
}

// Path and options are taken by value because the routine outlives the call that started it.
Routine SceneLoader::LoadScene(std::string path, int sceneIndex, GameMode gm, bool delay, Options option) {
  if (delay) co_await WaitForSecondsRealtime(MetaInfo::adsFullSceneChangeDelayTime);
  Engine* engine = Engine::Current();
  if (!engine) {
    Log::Error("SceneLoader: no engine to load {}", path);
    co_return;
  }
  std::shared_ptr<AsyncOperation> load = engine->scenes().LoadSceneAsync(path);
  load->allowSceneActivation = false;
  if (LoadingCover* cover = FindCover()) cover->ShowLoadingCover();
  Time::SetTimeScale(0);
  while (!load->isDone()) {
    // Activation stays held back until progress passes 0.8; exactly 0.8 still waits.
    if (load->progress() > kActivationProgress) load->allowSceneActivation = true;
    co_await NextFrame();
  }
  // Restored before the outcome is checked, so a failed load doesn't leave the old scene frozen.
  Time::SetTimeScale(1);
  // A failed load keeps the old scene, which would otherwise stay covered.
  if (!load->succeeded()) {
    // Looked up afresh, since frames have passed since the cover was shown.
    if (LoadingCover* cover = FindCover()) cover->HideLoadingCover();
    co_return;
  }
  Log::Info("SceneLoader : {} loaded at frame {}", path, Time::frameCount());
  OnLoaded(path, sceneIndex, gm, option);
}

void SceneLoader::OnLoaded(const std::string& path, int sceneIndex, GameMode gm, const Options& option) {
  if (SceneScript* script = FindObjectOfType<SceneScript>())
    script->OnSceneLoaded(*this, sceneIndex, gm, option);
  else if (path == ScenePaths::Game)
    Log::Error("SceneLoader: the game scene has no GameScene on \"UIRoot\"");
  // Reached even when no script was found; an empty function is skipped.
  const auto arrival = _arrivals.find(path);
  if (arrival != _arrivals.end() && arrival->second) arrival->second(option);
}

}  // namespace holm
