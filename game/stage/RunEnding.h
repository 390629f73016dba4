#pragma once
// What ended a run, as the player is told it on the orbit view and the failed result: the first
// fault counted, the lost connection, or, when neither, the clock.
#include <optional>

#include "game/data/TextList.h"
#include "game/world/RunFault.h"

namespace holm {

class RunEnding {
 public:
  // Counts only the first fault of a run; a continue starts afresh.
  void Fault(RunFault fault);
  void ConnectionLost();
  void Reset() { _cause.reset(); }

  TextList Reason(bool won) const;

 private:
  std::optional<TextList> _cause;
};

}  // namespace holm
