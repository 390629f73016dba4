/*
 * Turns command-line arguments into reward codes, one per serial. Run reads the options, takes the
 * key from the data directory's settings and asks RewardCodes for a code per serial; whatever goes
 * wrong comes back as text in the result's error, with no codes beside it.
 */
#include "tools/rewardcode/RewardCodeMint.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "engine/platform/Settings.h"
#include "game/services/RewardCodes.h"

namespace holm {

namespace {

std::optional<int> ParseGold(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "50x";
  // an empty text, "+5" and a number too big for int are refused as well.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

RewardCodeMint::Result RewardCodeMint::Run(const std::vector<std::string>& args) {
  std::string dataDir;
  std::optional<int> gold;
  std::vector<std::string> serials;
  for (size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--data-dir" && hasValue)
      dataDir = args[++i];
    else if (args[i] == "--gold" && hasValue)
      gold = ParseGold(args[++i]);
    else if (args[i].starts_with("--"))
      return Fail(std::string("unknown or incomplete option ") + args[i] + "\n" + kUsage);
    else
      serials.push_back(args[i]);
  }
  if (dataDir.empty() || !gold || serials.empty()) return Fail(kUsage);
  const std::filesystem::path settingsFile = std::filesystem::path(dataDir) / "settings.json";
  const std::string key = Settings::FromFile(settingsFile).GetString("rewards.codeKey");
  if (key.empty()) return Fail("no rewards.codeKey in " + settingsFile.string());
  Result result;
  for (const std::string& serial : serials) {
    std::string code = RewardCodes::Make(key, *gold, serial);
    // One refused serial drops the codes already made, so a batch comes out whole or not at all.
    if (code.empty())
      return Fail("cannot mint " + std::to_string(*gold) + " gold for serial \"" + serial + "\" (gold 1 to " +
                  std::to_string(RewardCodes::kMaxGold) + ", serials of 4 to 24 letters and digits)");
    result.codes.push_back(std::move(code));
  }
  return result;
}

}  // namespace holm
