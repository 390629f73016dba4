#pragma once
// The road sign the HUD flashes ahead of a turn, a parking area, a speed limit or a traffic light,
// and the effect on the car once that rule is passed.
#include <string>

#include "game/stage/GameViewWidgets.h"
#include "game/world/NoticeKind.h"

namespace holm {

class NoticeSign {
 public:
  // The effect for a passed rule; empty when the rule has none.
  static std::string PassedEffect(int speedLimit, bool trafficLight);
  // Flashes the sign on `notice`; false when there is no sign for the report.
  static bool Flash(const Handle<ui::Image>& notice, NoticeKind kind, int speedLimit, bool trafficLight);

 private:
  static std::string SignSprite(NoticeKind kind, int speedLimit, bool trafficLight);
  // "80", "60" or "40"; empty for a limit without a sign.
  static std::string SpeedName(int speedLimit);
};

}  // namespace holm
