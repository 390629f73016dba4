/*
 * Advances the scaled and real clocks together, once per BeginFrame.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace holm {

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) return;
  s_timeScale = scale;
}

void Time::BeginFrame(float unscaledDt) {
  if (!std::isfinite(unscaledDt) || unscaledDt < 0) unscaledDt = 0;
  // A 2 s stall counts as 1/3 s, and realtime gets the capped value too, so it can lag the wall
  // clock.
  s_unscaledDeltaTime = std::min(unscaledDt, kMaxFrameTime);
  s_deltaTime = s_unscaledDeltaTime * s_timeScale;
  s_time += s_deltaTime;
  s_realtime += s_unscaledDeltaTime;
  ++s_frameCount;
}

void Time::Reset() {
  s_deltaTime = s_unscaledDeltaTime = 0;
  s_timeScale = 1;
  s_time = s_realtime = 0;
  s_frameCount = 0;
  s_inFixedStep = false;
}

}  // namespace holm
