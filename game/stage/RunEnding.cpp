#include "game/stage/RunEnding.h"

namespace holm {

namespace {

TextList TextOf(RunFault fault) {
  switch (fault) {
    case RunFault::RedLight:
      return TextList::END_RED_LIGHT;
    case RunFault::Speeding:
      return TextList::END_SPEEDING;
    case RunFault::FellOff:
      return TextList::END_FELL_OFF;
    case RunFault::Crash:
      break;
  }
  return TextList::END_CRASH;
}

}  // namespace

void RunEnding::Fault(RunFault fault) {
  if (!_cause) _cause = TextOf(fault);
}

void RunEnding::ConnectionLost() {
  if (!_cause) _cause = TextList::MULTI_CONNECTLOST;
}

TextList RunEnding::Reason(bool won) const {
  if (won) return TextList::END_CLEAR;
  return _cause.value_or(TextList::END_TIME_UP);
}

}  // namespace holm
