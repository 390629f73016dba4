#pragma once
// The script of a scene that takes what its load hands it: the game scene its stage, the lobby its
// pending two-player request. The loader finds it in the new scene once the load is done.
#include "engine/core/Options.h"
#include "engine/scene/Component.h"
#include "game/data/GameMode.h"

namespace holm {

class SceneLoader;

class SceneScript : public Behaviour {
 public:
  // Work that outlives this call runs as a routine of `loader`, which survives the scene.
  virtual void OnSceneLoaded(SceneLoader& loader, int sceneIndex, GameMode gm, const Options& option) = 0;
};

}  // namespace holm
