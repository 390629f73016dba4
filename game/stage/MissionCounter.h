#pragma once
// The run's mission units: the stage's mission kind, how many
// units it has and how many remain, and the panel labels that show them.
#include "engine/scene/Transform.h"
#include "game/data/GameMode.h"
#include "game/stage/GameViewWidgets.h"
#include "game/stage/MissionKind.h"

namespace holm {

class ViewBase;

class MissionCounter {
 public:
  // Fixes the mission kind, the unit count and the panel labels the first time missions are found.
  void Prepare(Transform* missions, GameViewWidgets& widgets);
  void Recount(Transform* missions);
  // Only the first mission is active, and every car path; goals and parking areas get a marker.
  void ActivateInOrder(Transform* missions, ViewBase& owner) const;
  // Redraws the "done / all" label of parking and overtaking; true when a shown count changed.
  bool DrawCounter(GameViewWidgets& widgets, GameMode mode) const;
  void Complete() { _remainMissionCount = 0; }

  int remainMissionCount() const { return _remainMissionCount; }
  int remainMissionCountMax() const { return _remainMissionCountMax; }
  int missionType() const { return static_cast<int>(_missionType); }
  MissionKind missionKind() const { return _missionType; }

 private:
  int CountUnits(Transform& missions) const;
  void BindLabels(GameViewWidgets& widgets) const;
  bool HasCounter() const;

  int _remainMissionCount = 0;
  int _remainMissionCountMax = 0;
  MissionKind _missionType = MissionKind::Goal;
};

}  // namespace holm
