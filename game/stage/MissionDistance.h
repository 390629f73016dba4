#pragma once
// The distance label of the goal and lane-change missions: rolls from the distance shown to the
// new one. The shown distance is kept as a number, so the label is only ever written, never read.
#include <optional>

#include "engine/tween/TweenHandle.h"
#include "game/stage/GameViewWidgets.h"

namespace holm {

class MissionDistance {
 public:
  void ShowGoal(const Handle<ui::Text>& label, float distance, float timeDelay);
  // `roadLevel` picks the panel's lane picture (2 to 4 lanes).
  void ShowLane(GameViewWidgets& widgets, int roadLevel, int laneIndex, float laneDistance, float timeDelay,
                int remainMissionCount, bool isMissionProgressing);

 private:
  void FinishRoll();
  void Roll(ui::Text& label, float from, float to, float timeDelay);
  void DrawLanePanel(Transform& panel, int roadLevel, bool isMissionProgressing) const;

  TweenHandle tweener_mission;
  std::optional<float> _goalShown;
  float _laneDistance = 0;
  int _laneIndex = 0;
};

}  // namespace holm
