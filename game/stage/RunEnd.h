#pragma once
// When a run ends: its missions are done, its crash allowance is used up, or a challenge's time ran
// out. Tested by the run controller wherever one of these changes, never by a redraw.
#include "game/data/GameMode.h"

namespace holm {

class RunEnd {
 public:
  static int CrashCountMax(GameMode mode);
  // Crashes still allowed, never below 0.
  static int CrashAllowance(GameMode mode, int crashCount);
  static bool Reached(GameMode mode, int remainMissionCount, int crashCount, float playTime);
};

}  // namespace holm
