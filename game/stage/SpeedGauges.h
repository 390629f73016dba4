#pragma once
// The HUD's speed readout and, in the cockpit view, the rev counter and speedometer needles.
#include "game/stage/GameViewWidgets.h"

namespace holm {

class SpeedGauges {
 public:
  // `speed` in m/s; the needles only move when `cockpit` is on.
  static void Draw(GameViewWidgets& widgets, float speed, float engineRpm, bool cockpit);
};

}  // namespace holm
