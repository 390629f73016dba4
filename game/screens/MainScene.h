#pragma once
// The lobby scene's script: clears what the scene file placed under it and shows the lobby.
#include "engine/scene/Component.h"
#include "game/shell/ScenePaths.h"

namespace holm {

class MainScene : public Behaviour {
 public:
  static const char* GetScenePath() { return ScenePaths::Main; }

  void Start() override;
};

}  // namespace holm
