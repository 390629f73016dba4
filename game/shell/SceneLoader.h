#pragma once
// Every scene change of the game: stops the effects, waits out an interstitial that was just asked
// for, covers the screen while the scene loads with the time scale at 0, and hands the game scene
// its stage or the lobby its pending two-player request.
#include <string>

#include "engine/core/Options.h"
#include "engine/routine/Routine.h"
#include "game/data/GameMode.h"
#include "game/shell/MonoSingleton.h"

namespace holm {

class SceneLoader : public MonoSingleton<SceneLoader> {
 public:
  static constexpr float kActivationProgress = 0.8f;

  // Returns at once; the load runs as a routine of the loader. `delay`: an interstitial was just
  // requested. `option` goes to the game scene's stage set-up ("isMulti" matters to the lobby).
  void SceneLoad(const std::string& path, int sceneNumber, GameMode gm, bool delay, Options option = {});

 private:
  Routine LoadScene(std::string path, int sceneIndex, GameMode gm, bool delay, Options option);
  void OnLoaded(const std::string& path, int sceneIndex, GameMode gm, const Options& option);
};

}  // namespace holm
