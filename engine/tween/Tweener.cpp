/*
 * Forwards both settings to the held PropertyTween and returns the handle for chaining: an empty
 * handle is skipped silently, and a refused change only logs a warning.
 */
#include "engine/tween/Tweener.h"

#include "engine/core/Log.h"

namespace holm {

Tweener& Tweener::SetRelative(bool relative) {
  if (PropertyTween* tween = property(); tween && !tween->SetRelative(relative))
    Log::Warn("Tween: SetRelative ignored, the tween has already started");
  return *this;
}

Tweener& Tweener::From(bool relative) {
  if (PropertyTween* tween = property(); tween && !tween->MakeFrom(relative))
    Log::Warn("Tween: From ignored, the tween has already started");
  return *this;
}

}  // namespace holm
