#include "engine/platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace holm {

namespace {

// An empty path means that no override is set.
std::filesystem::path& Override() {
  static std::filesystem::path path;
  return path;
}

// Unset and empty variables look the same to the callers.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Covers processes started without HOME, by asking the user database for the current user's
// folder.
std::string HomeFromPasswd() {
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

}  // namespace

// With "data" and "/home/player" the relative first value is skipped and the result is
// /home/player/.local/share/holmtrace.
std::filesystem::path DataDirectory::FromEnvironment(const std::string& xdgDataHome, const std::string& home) {
  // Relative values of XDG_DATA_HOME are invalid and must be ignored.
  if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute())
    return std::filesystem::path(xdgDataHome) / "holmtrace";
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "holmtrace";
  return {};
}

std::filesystem::path DataDirectory::Path() {
  if (!Override().empty()) return Override();
  std::string home = Env("HOME");
  if (home.empty()) home = HomeFromPasswd();
  std::filesystem::path path = FromEnvironment(Env("XDG_DATA_HOME"), home);
  if (!path.empty()) return path;
  Log::Once("datadir.fallback", "Data directory: no home directory known; using the temporary directory");
  return std::filesystem::temp_directory_path() / "holmtrace";
}

// An empty path is stored as it is, because that is the mark for no override.
void DataDirectory::SetOverride(const std::filesystem::path& directory) {
  std::error_code error;
  // Made absolute now, so a later change of the working directory cannot move it.
  Override() = directory.empty() ? directory : std::filesystem::absolute(directory, error);
}

bool DataDirectory::Ensure() {
  const std::filesystem::path path = Path();
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // Its own error code, so the reason creating failed is the one reported.
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return true;
  Log::Error("Data directory {} cannot be created: {}", path.string(), error.message());
  return false;
}

}  // namespace holm
