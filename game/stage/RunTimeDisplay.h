#pragma once
// The HUD's time: the seconds label, the time gauge with its star marks, and the three stars, which
// go out as the remaining time passes their marks.
#include "game/stage/GameViewWidgets.h"

namespace holm {

class RunTimeDisplay {
 public:
  // `topView` shows the parking-mode picture instead of the seconds; `playing` lets a lost star sound.
  void Draw(GameViewWidgets& widgets, float playTime, bool topView, bool playing);
  // Scales the gauge to the stage's time limit and places the star marks on it, never overlapping.
  static void LayOutTimeGauge(GameViewWidgets& widgets, float maxTime);
  // A star mark's child that points at the mark's own time on the gauge.
  static constexpr const char* kTick = "imgTick";
  static constexpr float kStarGap = 2;
  // Stars lit at the last redraw (1 to 3).
  int litStars() const { return _litStars; }

 private:
  static float StarWidth(GameObject& mark);
  void RefreshStars(GameViewWidgets& widgets, float playTime, bool playing);

  int _litStars = 1;
};

}  // namespace holm
