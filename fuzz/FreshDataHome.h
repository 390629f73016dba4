#pragma once
// Points the game's data directory at a fresh temporary folder for the whole fuzz run, so that
// nothing a target drives (records, analytics, preferences) can reach the player's own files.
#include <cstdlib>

#include "tests/support/TempDir.h"

namespace holm::fuzz {

class FreshDataHome {
 public:
  FreshDataHome() {
    ::setenv("XDG_DATA_HOME", _dir.path().c_str(), 1);
    ::setenv("HOME", _dir.path().c_str(), 1);
  }

 private:
  test::TempDir _dir;
};

}  // namespace holm::fuzz
