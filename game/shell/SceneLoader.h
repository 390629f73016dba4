#pragma once
// Every scene change of the game: stops the effects, waits out an interstitial that was just asked
// for, covers the screen while the scene loads with the time scale at 0, and hands the game scene
// its stage or the lobby its pending two-player request.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Options.h"
#include "engine/routine/Routine.h"
#include "game/data/GameMode.h"
#include "game/data/MonoSingleton.h"

namespace holm {

class SceneLoader : public MonoSingleton<SceneLoader> {
 public:
  static constexpr float kActivationProgress = 0.8f;

  // Returns at once; the load runs as a routine of the loader. `delay`: an interstitial was just
  // requested. `option` goes to the game scene's stage set-up ("isMulti" matters to the lobby).
  void SceneLoad(const std::string& path, int sceneNumber, GameMode gm, bool delay, Options option = {});

  // What a folder above wants done each time the scene at a path has loaded, after the new scene's
  // own script has taken its arguments (the services ask for a match when the lobby carries "isMulti").
  using Arrival = std::function<void(const Options& option)>;
  void SetArrival(const std::string& path, Arrival arrival) { _arrivals[path] = std::move(arrival); }

 private:
  Routine LoadScene(std::string path, int sceneIndex, GameMode gm, bool delay, Options option);
  void OnLoaded(const std::string& path, int sceneIndex, GameMode gm, const Options& option);

  std::map<std::string, Arrival> _arrivals;
};

}  // namespace holm
