#pragma once
// The lobby scene's script: clears what the scene file placed under it and shows the lobby.
#include "engine/scene/Component.h"

namespace holm {

class MainScene : public Behaviour {
 public:
  static const char* GetScenePath() { return "Scene/Main"; }

  void Start() override;
};

}  // namespace holm
