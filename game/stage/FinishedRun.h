#pragma once
// What a finished run hands to its result: decided once the ghost's verdict and the crash rule are in.
#include <string>

#include "engine/core/Options.h"
#include "game/data/GameMode.h"

namespace holm {

struct FinishedRun {
  GameMode mode = GameMode::GM_STAGE;
  int stageNumber = 0;
  bool won = false;
  // What ended it, in the player's language.
  std::string reason;
  // Stars lit when the run ended (1 to 3).
  int litStars = 1;
  // Remaining seconds.
  float playTime = 0;
  int continueCount = 0;
  int continueAdsCount = 0;
  int itemUseCount = 0;
  // Challenge score: coins picked up, 0 after a crash.
  int missionClearCount = 0;
  bool isRealMulti = false;
  // The two drivers' names and nations, passed on to the result view.
  Options names;
};

}  // namespace holm
