/*
 * Counts every problem but logs the first 32; the 33rd gives one closing line and later ones are
 * silent.
 */
#include "game/stage/DescriptionProblems.h"

#include "engine/core/Log.h"

namespace holm {

void DescriptionProblems::Report(const std::string& where, const std::string& what) {
  ++_count;
  if (_count <= kMaxLogged)
    Log::Warn("{}: {}: {}", _source, where, what);
  else if (_count == kMaxLogged + 1)
    Log::Warn("{}: further problems are not logged", _source);
}

}  // namespace holm
