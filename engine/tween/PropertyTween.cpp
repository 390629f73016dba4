/*
 * Captures the start and end values once, in MakeFrom or else in Startup, then maps each rendered
 * cycle to a progress.
 */
#include "engine/tween/PropertyTween.h"

namespace holm {

bool PropertyTween::SetRelative(bool relative) {
  if (_captured) return false;
  _relative = relative;
  return true;
}

bool PropertyTween::MakeFrom(bool relative) {
  if (_captured) return false;
  _captured = true;
  Capture(true, relative);
  ApplyProgress(0);
  return true;
}

void PropertyTween::Startup() {
  if (_captured) return;
  _captured = true;
  Capture(false, _relative);
}

void PropertyTween::Render(int cycle, double position, bool silent) {
  const float eased = Progress(cycle, position);
  // Incremental loops build on earlier cycles: cycle 2 at 0.25 gives 2.25.
  ApplyProgress(loopType() == LoopType::Incremental ? cycle + eased : eased);
}

}  // namespace holm
