/*
 * Holds the one RunProgress that the game shares, replaceable at run time.
 */
#include "game/world/RunProgress.h"

#include "game/world/MainManagerRunProgress.h"

namespace holm {

namespace {

std::shared_ptr<RunProgress>& Slot() {
  // Built on first use, so a default exists however early it is asked for.
  static std::shared_ptr<RunProgress> installed = std::make_shared<MainManagerRunProgress>();
  return installed;
}

}  // namespace

void RunProgress::Install(std::shared_ptr<RunProgress> progress) {
  // Null puts back a fresh default, so the slot is not left empty.
  Slot() = progress ? std::move(progress) : std::make_shared<MainManagerRunProgress>();
}

std::shared_ptr<RunProgress> RunProgress::Installed() { return Slot(); }

}  // namespace holm
