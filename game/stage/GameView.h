#pragma once
// The run controller of a stage, a challenge or a two-player race, and the view of its HUD: takes
// over the built stage, starts the run after its start sequence, counts time and crashes, decides
// when the run ends, computes the result and turns the player's later choice into a scene change.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Options.h"
#include "engine/routine/Routine.h"
#include "game/data/GameAction.h"
#include "game/data/GameMode.h"
#include "game/data/GamePhase.h"
#include "game/services/BridgeFollowers.h"
#include "game/stage/FinishedRun.h"
#include "game/stage/GameViewWidgets.h"
#include "game/stage/GhostStatus.h"
#include "game/stage/MissionCounter.h"
#include "game/stage/MissionDistance.h"
#include "game/stage/RunClock.h"
#include "game/stage/RunEnding.h"
#include "game/stage/RunExits.h"
#include "game/stage/RunLesson.h"
#include "game/stage/RunTimeDisplay.h"
#include "game/ui/ViewBase.h"
#include "game/world/ItemType.h"
#include "game/world/NoticeKind.h"
#include "game/world/RunCamera.h"
#include "game/world/RunControl.h"
#include "game/world/RunPlayerCar.h"
#include "game/world/RunProgress.h"
#include "game/world/RunReports.h"

namespace holm {

class GameView : public ViewBase, public RunReports {
 public:
  static std::string GetViewName() { return "GameView"; }

  // Reads the run's options, sends the entry event and binds the HUD.
  void Initialize(const Options& options) override;
  void SetChild() override;
  // Takes over the built stage and starts the start sequence.
  virtual void SetChild2();
  void BackKeyAction() override;
  // Speed and cockpit needles.
  void Update() override;

  void RunGameAction(GameAction action, const Options& options = {});
  void AddCrashCount(const Vec3& crashPoint) override;
  void AddFault(const Vec3& point, RunFault fault) override;
  void GetItem(ItemType type, int itemIndex) override;

  void RefreshMission(bool pIsOnParkingArea, bool clearMission) override;
  void RefreshGoalMission(float distance, float timeDelay) override;
  void RefreshLaneMission(int laneIndex, float laneDistance, float timeDelay, int remainMissionCount,
                          bool isMissionProgressing, bool isClear) override;
  void RefreshNotice(NoticeKind kind, int speedLimit, bool traficLight, bool isEnd) override;
  void SetParticleEffectInCar(const std::string& path);

  // Redraws the HUD and works the lesson's step, whose pointer and texts answer the controls. Never
  // ends the run: the end conditions are tested where the counts they read change.
  void Refresh() override;
  void SetPauseObject(bool isPause);
  void SetShowUi(bool isShow, bool isShowFront_p);

  void OnClickPause();
  void OnClickItem();
  void OnClickCamera();
  void OnClickEngine();

  GamePhase GetGamePhase() const override { return _gP; }
  int GetCrashCount() const override { return _crashCount; }
  bool GetTutorialPause() const { return _lesson.isTutorial() && _stageNumber == 1; }
  void SetStage(GameMode gm, int stageNumber) {
    _gameMode = gm;
    _stageNumber = stageNumber;
  }

  GameMode gameMode() const { return _gameMode; }
  int stageNumber() const { return _stageNumber; }
  float playTime() const { return _clock.playTime(); }
  float itemTime() const { return _clock.itemTime(); }
  int remainMissionCount() const { return _missions.remainMissionCount(); }
  int remainMissionCountMax() const { return _missions.remainMissionCountMax(); }
  int missionType() const { return _missions.missionType(); }
  int missionClearCount() const { return _missionClearCount; }
  int continueCount() const { return _continueCount; }
  int continueAdsCount() const { return _continueAdsCount; }
  int itemUseCount() const { return _itemUseCount; }
  bool isTutorial() const { return _lesson.isTutorial(); }
  int tutorialStep() const { return _lesson.tutorialStep(); }
  // Stars lit at the last redraw (1 to 3).
  int litStars() const { return _time.litStars(); }
  // Coins picked up in this run, in every mode.
  int pickedCoinCount() const { return _pickedCoinCount; }
  // Set once the result screen was handed the finished run.
  bool resultShown() const { return _resultShown; }
  FinishedRun Outcome() const;
  // What the player is told ended the run (a win included).
  TextList endingReason() const { return _ending.Reason(_missions.remainMissionCount() < 1); }
  const GameViewWidgets& widgets() const { return _widgets; }

 private:
  // A lost match connection ends or pauses the run.
  void FollowDisconnects();
  // The press feedback of a HUD button: its swell and the confirm sound.
  void Pressed(const Handle<ui::Button>& button);
  void CountFault(const Vec3& point, RunFault fault);
  void BeginPlay();
  void HoldForCountdown();
  void StartClock();
  RunClock::Hooks ClockHooks();
  Routine CameraUpdate();
  bool ClockHeld() const;

  // A count the end conditions read has changed: redraw, then end the run when it is over.
  void AfterChange();
  void TestEndConditions();
  void ShowResult();
  void SendEvent(const std::string& name, const std::string& key, const std::string& value);

  void Pause();
  void UseItem();
  void GameClear();
  void Continue(const Options& options);
  RunExits Exits() const;
  Options NameOptions() const;
  void Disconnected(bool isSelf);
  // Shows a view with its options; a view that cannot be shown has its "exit" run at once so the run
  // never waits on a screen that is not there.
  void ShowOrExit(const std::string& viewName, const Options& options);
  // A callback that carries out `action` while this view lives.
  LambdaFunc Action(GameAction action, Options options = {});

  void ReleaseControls();
  static RunControl* Control(const Handle<GameObject>& widget);
  RunCamera* Camera() const;
  RunPlayerCar* Player() const;
  RunLesson::Scene LessonScene();
  int RoadLevel() const;

  void PlaceControls();
  void RefreshMissionCounter();
  void RefreshTimer();
  void RefreshLoopSound();
  void ReapplyEffectSound();

  GamePhase _gP = GamePhase::GP_INIT;
  GameMode _gameMode = GameMode::GM_STAGE;
  int _crashCount = 0;
  int _pickedCoinCount = 0;
  bool _resultShown = false;
  int _continueCount = 0;
  int _continueAdsCount = 0;
  int _itemUseCount = 0;
  int _stageNumber = 0;
  bool _isOnParkingArea = false;
  bool _isShowFront = true;
  Handle<RunPlayerCar> _player;
  Handle<GameObject> _engineAudio;
  Handle<GameObject> _ghost;
  int _missionClearCount = 0;
  bool _isRealMulti = false;
  std::string _name1, _nation1, _name2, _nation2;
  // Left to the match code.
  int _ghostFrame = 0;
  GhostStatus _ghostStatus = GhostStatus::None;

  Handle<Transform> _object;
  Handle<Transform> _missionObject;
  GameViewWidgets _widgets;
  std::shared_ptr<RunProgress> _progress = RunProgress::Installed();
  RunClock _clock{*this, ClockHooks()};
  RunLesson _lesson;
  RunEnding _ending;
  MissionCounter _missions;
  MissionDistance _distance;
  RunTimeDisplay _time;
  BridgeFollowers _followers;
};

}  // namespace holm
