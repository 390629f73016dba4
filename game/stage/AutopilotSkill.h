#pragma once
// How boldly the autopilot drives: the pace it holds on an open road and how far under a limit it
// keeps. The computer opponents' recorded drives come in all three, so a race's ghost is sometimes
// slow and sometimes quick.
#include <optional>
#include <string_view>

namespace holm {

enum class AutopilotSkill { Careful, Average, Fast };

struct AutopilotPace {
  float cruiseKmh;
  float limitMarginKmh;
};

// "careful", "average" or "fast"; nullopt for anything else.
std::optional<AutopilotSkill> ParseAutopilotSkill(std::string_view name);
AutopilotPace PaceOf(AutopilotSkill skill);

}  // namespace holm
