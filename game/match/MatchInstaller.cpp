/*
 * Installs the match manager on the first poll and ignores later polls.
 */
#include "game/match/MatchInstaller.h"

#include "game/match/GPGSMultiManager.h"

namespace holm {

void MatchInstaller::PollEvents() {
  if (_installed) return;
  _installed = true;
  GPGSMultiManager::Install();
}

}  // namespace holm
