#pragma once
// The game's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace holm {

struct ParsedAppOptions;

struct AppOptions {
  static constexpr int kBadCommandLine = 2;

  bool headless = false;
  std::optional<int> frames;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::optional<uint64_t> seed;
  // A stage to start in ("7", "challenge", "M07"); the game checks the name.
  std::string stage;
  // A stage the game plays by itself ("7", "challenge", "M07"); the game checks the name.
  std::string autoplay;
  std::filesystem::path screenshot;
  int width = 1280;
  int height = 720;
  // The 3-D view's resolution in percent of the window's; unset in a window means chosen from the
  // measured frame time (screenshots draw at full resolution).
  std::optional<int> renderScale;
  bool help = false;

  // `arguments` excludes the program name. "--name value" and "--name=value" both work.
  static ParsedAppOptions Parse(const std::vector<std::string>& arguments);
  static std::string Usage();
};

struct ParsedAppOptions {
  AppOptions options;
  // Empty when the command line was good; otherwise one line saying what is wrong.
  std::string error;
};

}  // namespace holm
