#include "game/stage/RunEnd.h"

#include <algorithm>

#include "game/data/MetaInfo.h"

namespace holm {

int RunEnd::CrashCountMax(GameMode mode) {
  switch (mode) {
    case GameMode::GM_CHALLENGE:
      return MetaInfo::challengeCrashCountMax;
    case GameMode::GM_MULTI:
      return MetaInfo::multiCrashCountMax;
    case GameMode::GM_STAGE:
      break;
  }
  return MetaInfo::stageCrashCountMax;
}

int RunEnd::CrashAllowance(GameMode mode, int crashCount) { return std::max(CrashCountMax(mode) - crashCount, 0); }

bool RunEnd::Reached(GameMode mode, int remainMissionCount, int crashCount, float playTime) {
  if (remainMissionCount < 1 || CrashAllowance(mode, crashCount) < 1) return true;
  return mode == GameMode::GM_CHALLENGE && playTime < 0;
}

}  // namespace holm
