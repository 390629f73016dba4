#pragma once
// The first scene's script when the game is started straight into a stage (`holmtrace --stage N`):
// runs the start-up without the logo and loads the stage.
#include "engine/scene/Component.h"
#include "game/data/GameMode.h"
#include "game/shell/ScenePaths.h"

namespace holm {

class StageEntry : public Behaviour {
 public:
  static const char* GetScenePath() { return ScenePaths::StageEntry; }
  // The stage the entry scene loads; set before the scene starts. A match stage is numbered 1-30.
  static void Request(int stageNumber, GameMode mode = GameMode::GM_STAGE);

  void Start() override;
};

}  // namespace holm
