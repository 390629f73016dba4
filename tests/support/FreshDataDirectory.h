#pragma once
// The game's data directory, and the preference and settings stores read from it, in a fresh
// temporary folder for as long as this lives. No network country is known, so the consent check
// asks no server.
#include <filesystem>

#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "game/services/GdprManager.h"
#include "tests/support/TempDir.h"

namespace holm::test {

class FreshDataDirectory {
 public:
  FreshDataDirectory() {
    DataDirectory::SetOverride(_dir.path());
    Preferences::Reopen();
    Settings::Reopen();
    GdprManager::networkCountrySource = nullptr;
  }
  ~FreshDataDirectory() {
    DataDirectory::SetOverride({});
    Preferences::Reopen();
    Settings::Reopen();
  }
  FreshDataDirectory(const FreshDataDirectory&) = delete;
  FreshDataDirectory& operator=(const FreshDataDirectory&) = delete;
  const std::filesystem::path& path() const { return _dir.path(); }

 private:
  TempDir _dir;
};

}  // namespace holm::test
