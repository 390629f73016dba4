#pragma once
// Puts the match manager in place once the game runs, so that the bridge's match requests and the
// run's match events have somewhere to go.
#include "engine/app/EngineSystem.h"

namespace holm {

class MatchInstaller : public EngineSystem {
 public:
  void PollEvents() override;

 private:
  bool _installed = false;
};

}  // namespace holm
