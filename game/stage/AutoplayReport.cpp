/*
 * Turns stage names into mode and number and back, and formats a finished run as one line of JSON.
 */
#include "game/stage/AutoplayReport.h"

#include <charconv>
#include <cstdio>

#include "game/data/MetaInfo.h"

namespace holm {

std::string AutoplayReport::StageName(GameMode mode, int number) {
  switch (mode) {
    case GameMode::GM_CHALLENGE:
      return "challenge";
    case GameMode::GM_MULTI: {
      // Room for M, six digits and the terminator; 7 gives "M07".
      char name[8];
      std::snprintf(name, sizeof name, "M%02d", number);
      return name;
    }
    case GameMode::GM_STAGE:
      break;
  }
  return std::to_string(number);
}

std::optional<AutoplayReport::Stage> AutoplayReport::ParseStageName(const std::string& name) {
  if (name == "challenge") return Stage{GameMode::GM_CHALLENGE, 0};
  const bool match = name.size() == 3 && name[0] == 'M';
  const char* digits = name.data() + (match ? 1 : 0);
  const char* end = name.data() + name.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(digits, end, number);
  // The whole text must be digits: "12a" stops early and fails, and so does "M7", which is too
  // short for a match name and is read as a plain number. "M00" parses but falls below 1.
  if (digits == end || error != std::errc() || stop != end || number < 1) return std::nullopt;
  if (match && number > MetaInfo::multiStageCount) return std::nullopt;
  return Stage{match ? GameMode::GM_MULTI : GameMode::GM_STAGE, number};
}

std::string AutoplayReport::Line(const std::string& stage, const Autopilot::Result& result, double simulatedSeconds,
                                 long long wallMs) {
  const FinishedRun& run = result.run;
  // litStars starts at 1 even for a lost run, so the line writes 0 stars unless the run was won.
  const bool won = run.won;
  char line[256];
  std::snprintf(line, sizeof line,
                "{\"stage\":\"%s\",\"won\":%s,\"stars\":%d,\"time_left\":%.2f,\"crashes\":%d,\"coins\":%d,"
                "\"simulated_s\":%.2f,\"wall_ms\":%lld}",
                stage.c_str(), won ? "true" : "false", won ? run.litStars : 0, static_cast<double>(run.playTime),
                result.crashes, result.coins, simulatedSeconds, wallMs);
  return line;
}

}  // namespace holm
