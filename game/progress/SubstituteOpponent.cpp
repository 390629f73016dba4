/*
 * Draws each part of the opponent separately from the game's shared random source, so repeated
 * calls can differ.
 */
#include "game/progress/SubstituteOpponent.h"

#include "engine/core/Random.h"
#include "game/data/MetaInfo.h"

namespace holm {

// Range leaves out its upper end, so the + 1 makes the last stage reachable.
int SubstituteOpponent::Stage() { return Random::Global().Range(1, MetaInfo::multiStageCount + 1); }

std::string SubstituteOpponent::Name() {
  Random& random = Random::Global();
  const char* name = MetaInfo::multiFakeName[random.Range(0, static_cast<int>(MetaInfo::multiFakeName.size()))];
  return name + std::to_string(random.Range(0, MetaInfo::multiFakeNumber + 1));
}

std::string SubstituteOpponent::Nation() {
  return MetaInfo::multiFakeNation[Random::Global().Range(0, static_cast<int>(MetaInfo::multiFakeNation.size()))];
}

}  // namespace holm
