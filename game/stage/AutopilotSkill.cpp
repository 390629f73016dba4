#include "game/stage/AutopilotSkill.h"

namespace holm {

std::optional<AutopilotSkill> ParseAutopilotSkill(std::string_view name) {
  if (name == "careful") return AutopilotSkill::Careful;
  if (name == "average") return AutopilotSkill::Average;
  if (name == "fast") return AutopilotSkill::Fast;
  return std::nullopt;
}

// Faster than the fast pace, the autopilot's lane changes start to end in crashes on the match stages.
AutopilotPace PaceOf(AutopilotSkill skill) {
  switch (skill) {
    case AutopilotSkill::Careful:
      return {34, 10};
    case AutopilotSkill::Fast:
      return {50, 1};
    case AutopilotSkill::Average:
      break;
  }
  return {45, 6};
}

}  // namespace holm
