#pragma once
// The run controller of a stage: the view the stage loader shows first and hands the built stage to.
#include "engine/core/Options.h"
#include "game/ui/ViewBase.h"

namespace holm {

class GameView : public ViewBase {
 public:
  // Takes the run's mode, stage number and the caller's options. The run flow arrives with its own work.
  void Initialize(const Options& options) override;
  // Second set-up, once the stage is built. The run flow arrives with its own work.
  virtual void SetChild2();
};

}  // namespace holm
