#pragma once
// The one line an autopilot run prints: a JSON object with the stage, the outcome and the cost.
// Everything but the wall time follows from the seed alone.
#include <optional>
#include <string>

#include "game/data/GameMode.h"
#include "game/stage/Autopilot.h"

namespace holm {

class AutoplayReport {
 public:
  struct Stage {
    GameMode mode;
    int number;
  };

  // "7", "challenge" or "M07".
  static std::string StageName(GameMode mode, int number);
  // The inverse; empty for anything else (a stage number from 1, a match stage from M01 to M30).
  static std::optional<Stage> ParseStageName(const std::string& name);
  static std::string Line(const std::string& stage, const Autopilot::Result& result, double simulatedSeconds,
                          long long wallMs);
};

}  // namespace holm
