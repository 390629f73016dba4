#pragma once
// What the world objects report to the run controller, the view on the object named "GameView".
#include "engine/core/Math.h"
#include "game/data/GamePhase.h"
#include "game/world/ItemType.h"
#include "game/world/NoticeKind.h"
#include "game/world/RunFault.h"

namespace holm {

class RunReports {
 public:
  virtual ~RunReports() = default;
  // The run controller of the current stage, or null.
  static RunReports* Find();

  // A crash or a traffic violation at that point.
  virtual void AddCrashCount(const Vec3& crashPoint) = 0;
  // The same, naming what it was so the end of the run can say so.
  virtual void AddFault(const Vec3& point, RunFault fault) {
    (void)fault;
    AddCrashCount(point);
  }
  // Crashes counted so far in this run; a life pickup is only taken while there is one to undo.
  virtual int GetCrashCount() const = 0;
  // A pickup was collected; itemIndex tells the stage's coins apart.
  virtual void GetItem(ItemType type, int itemIndex) = 0;
  virtual void RefreshMission(bool pIsOnParkingArea, bool clearMission) = 0;
  virtual void RefreshGoalMission(float distance, float timeDelay) = 0;
  virtual void RefreshLaneMission(int laneIndex, float laneDistance, float timeDelay, int remainMissionCount,
                                  bool isMissionProgressing, bool isClear) = 0;
  virtual void RefreshNotice(NoticeKind kind, int speedLimit, bool traficLight, bool isEnd) = 0;
  // Something the HUD shows changed (a control, the camera, the start countdown): redraw it.
  virtual void Refresh() = 0;
  virtual GamePhase GetGamePhase() const = 0;
};

}  // namespace holm
