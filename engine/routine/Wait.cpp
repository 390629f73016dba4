#include "engine/routine/Wait.h"

#include <cmath>

namespace holm {

Wait Wait::ForSeconds(Kind clock, float seconds) {
  Wait wait(clock);
  // A bad duration still waits one frame rather than spinning or never ending.
  wait._seconds = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  return wait;
}

Wait Wait::ForCondition(std::function<bool()> condition, bool until) {
  Wait wait(Kind::Condition);
  wait._condition = std::move(condition);
  wait._until = until;
  return wait;
}

}  // namespace holm
