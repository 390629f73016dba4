#pragma once
// The first scene's script: starts the app and shows the logo.
#include "engine/scene/Component.h"
#include "game/shell/ScenePaths.h"

namespace holm {

class IntroScene : public Behaviour {
 public:
  static const char* GetScenePath() { return ScenePaths::Intro; }

  void Start() override;
};

}  // namespace holm
