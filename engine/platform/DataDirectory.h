#pragma once
// Where the game keeps its files: the --data-dir override, else $XDG_DATA_HOME/holmtrace, else
// ~/.local/share/holmtrace.
#include <filesystem>
#include <string>

namespace holm {

class DataDirectory {
 public:
  static std::filesystem::path Path();
  // An empty path returns to the default location.
  static void SetOverride(const std::filesystem::path& directory);
  // Creates the directory if needed; false (with a log line) when it cannot be made.
  static bool Ensure();
  // The default location for these environment values (empty = unset); empty when neither helps.
  static std::filesystem::path FromEnvironment(const std::string& xdgDataHome, const std::string& home);
};

}  // namespace holm
