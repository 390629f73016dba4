#pragma once
// Stand-ins for the run's parts that the world objects, the controls, the cameras and the run
// controller find by name: a run controller that records every report, a player car, on-screen
// controls and a camera control whose state the test sets. Each records what it is told.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/world/RunCamera.h"
#include "game/world/RunControl.h"
#include "game/world/RunPlayerCar.h"
#include "game/world/RunReports.h"

namespace holm::test {

struct MissionReport {
  bool onParkingArea;
  bool clearMission;
  bool operator==(const MissionReport&) const = default;
};
struct DistanceReport {
  float distance;
  float timeDelay;
};
struct LaneReport {
  int laneIndex;
  float laneDistance;
  float timeDelay;
  int remainMissionCount;
  bool isMissionProgressing;
  bool isClear;
};
struct NoticeReport {
  NoticeKind kind;
  int speedLimit;
  bool traficLight;
  bool isEnd;
  bool operator==(const NoticeReport&) const = default;
};

struct ItemReport {
  ItemType type;
  int itemIndex;
  bool operator==(const ItemReport&) const = default;
};

// The run controller on "GameView": keeps every report in the order it came.
class RecordingRunReports : public Behaviour, public RunReports {
 public:
  // Children of "MissionObject" at a report, -1 when there is no such group: a finished unit must
  // have left its group before it says so.
  static int MissionGroupSize() {
    GameObject* group = GameObject::Find("MissionObject");
    return group ? group->transform().childCount() : -1;
  }

  void AddCrashCount(const Vec3& crashPoint) override {
    crashes.push_back(crashPoint);
    ++crashCount;
    order += 'C';
  }
  int GetCrashCount() const override { return crashCount; }
  // As the game view does: a life undoes one crash.
  void GetItem(ItemType type, int itemIndex) override {
    items.push_back({type, itemIndex});
    if (type == ItemType::life) crashCount = std::max(0, crashCount - 1);
    order += 'I';
  }
  void RefreshMission(bool pIsOnParkingArea, bool clearMission) override {
    missions.push_back({pIsOnParkingArea, clearMission});
    missionGroupSizes.push_back(MissionGroupSize());
    if (clearMission) clearGroupSizes.push_back(MissionGroupSize());
    order += 'M';
  }
  void RefreshGoalMission(float distance, float timeDelay) override {
    distances.push_back({distance, timeDelay});
    order += 'G';
  }
  void RefreshLaneMission(int laneIndex, float laneDistance, float timeDelay, int remainMissionCount,
                          bool isMissionProgressing, bool isClear) override {
    lanes.push_back({laneIndex, laneDistance, timeDelay, remainMissionCount, isMissionProgressing, isClear});
    order += 'L';
  }
  void RefreshNotice(NoticeKind kind, int speedLimit, bool traficLight, bool isEnd) override {
    notices.push_back({kind, speedLimit, traficLight, isEnd});
    order += 'N';
  }
  void Refresh() override {
    ++refreshes;
    order += 'R';
  }
  GamePhase GetGamePhase() const override { return phase; }

  int Clears() const {
    int n = 0;
    for (const MissionReport& r : missions) n += r.clearMission;
    return n;
  }

  GamePhase phase = GamePhase::GP_PLAYING;
  std::vector<Vec3> crashes;
  std::vector<MissionReport> missions;
  // The mission group's size at every mission report, and at those of a finished unit.
  std::vector<int> missionGroupSizes;
  std::vector<int> clearGroupSizes;
  std::vector<DistanceReport> distances;
  std::vector<LaneReport> lanes;
  std::vector<NoticeReport> notices;
  std::vector<ItemReport> items;
  // Counted by every crash report; the test may set it directly.
  int crashCount = 0;
  int refreshes = 0;
  // One letter a report: Crash, Item, Mission, Goal, Lane, Notice, Refresh.
  std::string order;
};

struct StatusReport {
  bool isStop;
  bool isParkingArea;
  bool operator==(const StatusReport&) const = default;
};

// The player's car on "PlayerCar": what it measures is the test's; holding it and its driving
// values are recorded.
class ScriptedPlayerCar : public RunPlayerCar {
 public:
  void SetPauseCar(bool isPauseCar) override { paused = isPauseCar; }
  bool GetPauseCar() const override { return paused; }
  void SetCarStatus(bool isStop, bool isParkingArea) override { statuses.push_back({isStop, isParkingArea}); }
  void SetButton() override {}
  float GetSpeed() const override { return speed; }
  float GetEngineRpm() const override { return rpm; }
  float GetDistance() const override { return distance; }
  Vec3 GetPosition() const override { return position; }

  bool paused = false;
  float speed = 0;
  float rpm = 0;
  float distance = 0;
  Vec3 position{0};
  std::vector<StatusReport> statuses;
};

// An on-screen control ("btnGear", "btnHand", "btnBreakAccel") whose state and wheel angle the test
// sets; the run controller's cursor moves its state.
class ScriptedControl : public RunControl {
 public:
  void ReleasePointer() override {
    ++releases;
    // Letting go of a pressed pedal redraws the HUD, as the real pedals do.
    if (redrawOnRelease && std::exchange(state, 0) != 0)
      if (RunReports* run = RunReports::Find()) run->Refresh();
  }
  int GetState() const override { return state; }
  float GetAxis() const override { return axis; }
  void SetCursor(int position) override { state = position; }
  void SetPointer(bool isShow) override { pointer = isShow; }

  int state = 0;
  float axis = 0;
  int releases = 0;
  bool pointer = false;
  bool redrawOnRelease = false;
};

// The camera control on "btnCameraControl": its kind and the view from above are the test's; every
// call for the view from above is kept.
class ScriptedCamera : public RunCamera {
 public:
  void SetCamera() override {}
  void ChangeCameraStatus() override {}
  int GetCameraType() const override { return type; }
  void SetTopView(bool isTopView) override {
    topView = isTopView;
    topViews.push_back(isTopView);
  }
  bool IsTopView() const override { return topView; }
  void SetFollow(bool isFollow) override { follow = isFollow; }
  void JumpToTarget() override {}

  int type = 0;
  bool topView = false;
  bool follow = true;
  std::vector<bool> topViews;
};

// So that templates can carry them by these type names.
inline void RegisterRunFakes() {
  ComponentRegistry& registry = ComponentRegistry::Get();
  registry.Add<RecordingRunReports>("RecordingRunReports");
  registry.Add<ScriptedPlayerCar>("ScriptedPlayerCar");
  registry.Add<ScriptedControl>("ScriptedControl");
  registry.Add<ScriptedCamera>("ScriptedCamera");
}

// Each on a new object of the name the game finds it by.
inline RecordingRunReports* MakeRunReports() {
  return GameObject::Create("GameView")->AddComponent<RecordingRunReports>();
}
inline ScriptedControl* MakeControl(const std::string& name) {
  return GameObject::Create(name)->AddComponent<ScriptedControl>();
}
inline ScriptedCamera* MakeCamera() { return GameObject::Create("btnCameraControl")->AddComponent<ScriptedCamera>(); }
inline ScriptedPlayerCar* MakePlayerCar() { return GameObject::Create("PlayerCar")->AddComponent<ScriptedPlayerCar>(); }

}  // namespace holm::test
