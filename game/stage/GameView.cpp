/*
 * Runs one drive from entry to result. Initialize takes the options and binds the HUD. SetChild2
 * then picks up the built world under "GameRoot" and starts the run through BeginPlay, at once or
 * after a countdown popup. From there the clock and the reports from the world change counts and
 * call AfterChange, which redraws and then tests whether the run is over. GameClear closes the
 * run, an orbit popup leads on to ShowResult, and the player's choice comes back through
 * RunGameAction. The phase _gP ties this together: faults are counted and end conditions tested
 * only in GP_PLAYING.
 */
#include "game/stage/GameView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Routines.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/data/MetaInfo.h"
#include "game/data/UIConstants.h"
#include "game/services/AdaptManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/MyUtils.h"
#include "game/stage/ControlPlaces.h"
#include "game/stage/MapTool.h"
#include "game/stage/NoticeSign.h"
#include "game/stage/ResultPresenter.h"
#include "game/stage/RunEnd.h"
#include "game/stage/RunText.h"
#include "game/stage/SpeedGauges.h"
#include "game/ui/UIManager.h"
#include "game/world/CameraKind.h"
#include "game/world/CarPathObject.h"

namespace holm {

namespace {

// RefreshLoopSound starts, queries and stops the loop by this one path, so the three calls have to
// agree on it.
constexpr const char* kDriveLoop = "Sounds/SFX/GS5";

bool IsCockpit(const RunCamera& camera) {
  return static_cast<CameraKind>(camera.GetCameraType()) == CameraKind::FirstPerson;
}

void PlaySFX(const char* path, bool loop = false) { AudioManager::Instance()->PlaySFX(path, 0, 0, loop); }

}  // namespace

// ---- entry and take-over ----

void GameView::Initialize(const Options& options) {
  // Takes the installed progress again, replacing the one the member initializer took when the
  // view was constructed.
  _progress = RunProgress::Installed();
  // Each current value is passed as its own fallback, so an option left out keeps what the field
  // already held, for example a mode and stage given through SetStage.
  _gameMode = options.Get<GameMode>("gameMode", _gameMode);
  _stageNumber = options.Get<int>("stageNumber", _stageNumber);
  _isRealMulti = options.Get<bool>("isRealMulti", _isRealMulti);
  _name1 = options.Get<std::string>("name1", _name1);
  _nation1 = options.Get<std::string>("nation1", _nation1);
  _name2 = options.Get<std::string>("name2", _name2);
  _nation2 = options.Get<std::string>("nation2", _nation2);
  // The limit is inclusive: with tutorialStage at 3, stage 3 still begins the lesson and stage 4
  // does not. Challenges and races never begin it here.
  if (_gameMode == GameMode::GM_STAGE && MetaInfo::tutorialStage >= _stageNumber) _lesson.Begin(true);
  switch (_gameMode) {
    case GameMode::GM_STAGE:
      SendEvent("StageEnter", "StageNo", std::to_string(_stageNumber));
      break;
    case GameMode::GM_CHALLENGE:
      SendEvent("ChallengeEnter", "Classic", "1");
      break;
    case GameMode::GM_MULTI:
      SendEvent("MultiplayEnter", "Multiplay", "1");
      break;
  }
  SetChild();
  ReapplyEffectSound();
}

void GameView::SetChild() {
  _widgets.Bind(transform());
  const std::pair<Handle<ui::Button>, void (GameView::*)()> handlers[] = {
      {_widgets.btnPause, &GameView::OnClickPause},
      {_widgets.btnItem, &GameView::OnClickItem},
      {_widgets.btnCamera, &GameView::OnClickCamera},
      {_widgets.btnEngine, &GameView::OnClickEngine},
  };
  // The listeners hold a handle instead of a bare this, so a click that arrives after the view is
  // gone finds null and does nothing.
  Handle<GameView> self(this);
  for (const auto& [button, handler] : handlers) {
    if (!button) continue;
    // Old listeners go first, so that binding a second time does not make one click run its
    // handler twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, handler = handler] {
      if (GameView* view = self.Get()) (view->*handler)();
    });
  }
  FollowDisconnects();
}

void GameView::FollowDisconnects() {
  // Following happens once per view. Without this test a second SetChild would register the events
  // again and one disconnect would be acted on twice.
  if (!_followers.empty()) return;
  Handle<GameView> self(this);
  const std::pair<RECVTYPE, GameAction> disconnects[] = {
      {RECVTYPE::GAME_SELFDISCONNECT, GameAction::GA_SELFDISCONNECT},
      {RECVTYPE::GAME_ENEMYDISCONNECT, GameAction::GA_ENEMYDISCONNECT}};
  for (const auto& [event, action] : disconnects)
    _followers.Follow(event, [self, action = action](int, const std::vector<std::string>&) {
      if (GameView* view = self.Get()) view->RunGameAction(action);
    });
}

// Expects the stage to be built already. A missing "GameRoot" is logged and the method still goes
// on to start the run, so each lookup below tests root for null.
void GameView::SetChild2() {
  GameObject* gameRoot = GameObject::Find("GameRoot");
  Transform* root = gameRoot ? &gameRoot->transform() : nullptr;
  if (!root) Log::Error("Cannot Find GameRoot!");
  _object = root ? root->Find("Object") : nullptr;
  _missionObject = root ? root->Find("MissionObject") : nullptr;
  if (RunCamera* camera = Camera()) camera->SetCamera();

  Transform* playerGroup = root ? root->Find("Player") : nullptr;
  if (playerGroup && playerGroup->childCount() > 0) {
    // Child 0 of "Player" is taken as the car. The ghost is later put into the same group, and the
    // copy of the car's pose below again relies on the car being child 0.
    Transform* car = playerGroup->GetChild(0);
    _player = car->gameObject().GetComponent<RunPlayerCar>();
    if (RunPlayerCar* player = Player()) player->SetButton();
    // Only the height is replaced, and only when the progress has one for the current car; x and z
    // stay as the stage placed them.
    if (std::optional<float> height = _progress->GetCarHeight(_progress->GetCarIndex())) {
      Vec3 local = car->localPosition();
      local.y = *height;
      car->SetLocalPosition(local);
    }
  }
  _engineAudio = GameObject::Find("EngineAudio");

  if ((_gameMode == GameMode::GM_MULTI || MetaInfo::debugRecord) && playerGroup) {
    _ghost = Instantiate("Prefabs/InGame/Player/Ghost", playerGroup);
    if (GameObject* ghost = _ghost.Get(); ghost && playerGroup->childCount() > 0) {
      if (ghost->transform().childCount() > 0)
        if (Transform* shadow = ghost->transform().GetChild(0)->Find("Shadow")) DestroyImmediate(&shadow->gameObject());
      const Transform& car = *playerGroup->GetChild(0);
      // The ghost starts with exactly the car's position, rotation and scale, including the height
      // set above.
      ghost->transform().SetPosition(car.position());
      ghost->transform().SetEulerAngles(car.eulerAngles());
      ghost->transform().SetLocalScale(car.localScale());
    }
  }

  // The phase is not yet GP_PLAYING, so this call sets up the missions and draws the counts
  // without being able to end the run.
  RefreshMission(false, false);
  Refresh();
  _gP = GamePhase::GP_START;
  if (Transform* missions = _missionObject.Get())
    for (Transform* child : missions->children()) child->gameObject().SetActive(true);
  if (Transform* plane = root ? root->Find("Plane") : nullptr)
    if (auto* road = plane->gameObject().GetComponent<MapTool>())
      _clock.SetMaxTime(static_cast<float>(road->GetRemainTime()));

  // Stage 1 of the stage mode starts without the countdown popup; every other run is held first.
  const bool firstStage = _gameMode == GameMode::GM_STAGE && _stageNumber == 1;
  if (firstStage)
    BeginPlay();
  else
    HoldForCountdown();
  // Sets the camera once more at the end of the frame, after the call to SetCamera near the top of
  // this method. A race leaves this out.
  if (_gameMode != GameMode::GM_MULTI) Routines::Start(*this, CameraUpdate());
}

void GameView::HoldForCountdown() {
  // Car and path objects stand still until BeginPlay lets them go. BeginPlay is the popup's
  // "exit", and ShowOrExit runs it at once if the popup cannot be shown, so the run starts either
  // way.
  SetPauseObject(true);
  if (RunPlayerCar* player = Player()) player->SetPauseCar(true);
  // Hides the HUD panel but still allows the cockpit front image, which the Refresh below then
  // draws.
  SetShowUi(false, true);
  Refresh();
  Handle<GameView> self(this);
  ShowOrExit("MultiStartPopup", Options().Set("exit", LambdaFunc([self] {
                                                if (GameView* view = self.Get()) view->BeginPlay();
                                              })));
}

Routine GameView::CameraUpdate() {
  co_await WaitForEndOfFrame();
  if (RunCamera* camera = Camera()) camera->SetCamera();
}

void GameView::BeginPlay() {
  SetShowUi(true, true);
  SetPauseObject(false);
  if (RunPlayerCar* player = Player()) player->SetPauseCar(false);
  // From here faults count, the end conditions are tested and the next redraw starts the driving
  // loop.
  _gP = GamePhase::GP_PLAYING;
  Time::SetTimeScale(1);
  if (_lesson.StartParkingInfo(_widgets)) PlaySFX("Sounds/SFX/GS6");
  // The clock has to be running before RefreshMission: the phase is already GP_PLAYING, so that
  // call tests the end conditions, and they read the play time.
  StartClock();
  RefreshMission(false, false);
  transform().SetLocalPosition(Vec3(0));
}

// ---- clocks ----

RunClock::Hooks GameView::ClockHooks() {
  // These lambdas are made in the initializer of _clock, while members declared after it, such as
  // _missions, do not exist yet. They may be stored at that point but not called.
  return {[this] { return ClockHeld(); }, [this] { AfterChange(); },
          [this] {
            // The phase test keeps the clock from ending a run that has not begun. GameClear
            // itself turns away only a run that has already ended.
            if (_gP == GamePhase::GP_PLAYING) RunGameAction(GameAction::GA_GAMECLEAR);
          }};
}

// Challenges and races count down from fixed times. A stage counts down from the time SetChild2
// read from its road, unless a debug switch changes that, and it is the only mode that lays out
// the time gauge.
void GameView::StartClock() {
  switch (_gameMode) {
    case GameMode::GM_CHALLENGE:
      _clock.StartCountdown(MetaInfo::challengeTime);
      return;
    case GameMode::GM_MULTI:
      _clock.StartCountdown(MetaInfo::multiGameTime);
      return;
    case GameMode::GM_STAGE:
      break;
  }
  if (MetaInfo::debugShowTime)
    _clock.StartCountUp();
  else
    _clock.StartCountdown(MetaInfo::debugRecord ? MetaInfo::challengeTime : _clock.maxTime());
  RunTimeDisplay::LayOutTimeGauge(_widgets, _clock.maxTime());
}

// Time stands still while the car is paused or the camera looks from above. A missing car or
// camera does not hold the clock.
bool GameView::ClockHeld() const {
  const RunPlayerCar* player = Player();
  const RunCamera* camera = Camera();
  return (player && player->GetPauseCar()) || (camera && camera->IsTopView());
}

// ---- reports from the world ----

void GameView::AddCrashCount(const Vec3& crashPoint) { CountFault(crashPoint, RunFault::Crash); }

void GameView::AddFault(const Vec3& point, RunFault fault) { CountFault(point, fault); }

// Both kinds of report end here. The sound and the particle come in any phase, while the count and
// the reason are kept only during play, so a bump during the countdown or after the end costs
// nothing.
void GameView::CountFault(const Vec3& crashPoint, RunFault fault) {
  PlaySFX("Sounds/SFX/GS11");
  if (_clock.itemTime() == 0)
    if (GameObject* effect = Instantiate("Prefabs/Particle/Particle_Crash")) {
      effect->transform().SetPosition(crashPoint);
      effect->transform().SetRotation(Quat(1, 0, 0, 0));
    }
  if (_gP != GamePhase::GP_PLAYING) return;
  ++_crashCount;
  // The fault is recorded before AfterChange, because that call may end the run, and GameClear
  // then reads the reason for its popup.
  _ending.Fault(fault);
  AfterChange();
}

void GameView::GetItem(ItemType type, int itemIndex) {
  switch (type) {
    case ItemType::coin:
      PlaySFX("Sounds/SFX/Sn7");
      // This tally rises in every mode. A challenge also counts the coin towards its result, while
      // the other modes report it to the progress by stage and item index.
      ++_pickedCoinCount;
      if (_gameMode == GameMode::GM_CHALLENGE)
        ++_missionClearCount;
      else
        _progress->GetStageCoinItem(_stageNumber, itemIndex);
      break;
    case ItemType::life:
      PlaySFX("Sounds/SFX/Sn8");
      // A life takes back one crash and is not saved up: 2 crashes become 1, but 0 stays 0.
      _crashCount = std::max(0, _crashCount - 1);
      break;
    case ItemType::star:
      PlaySFX("Sounds/SFX/Sn7");
      break;
  }
  AfterChange();
}

void GameView::SetParticleEffectInCar(const std::string& path) {
  PlaySFX("Sounds/SFX/GS8");
  if (RunPlayerCar* player = Player()) UIManager::Instance()->SetParticle(&player->transform(), path);
}

// ---- actions ----

void GameView::RunGameAction(GameAction action, const Options& options) {
  switch (action) {
    case GameAction::GA_PAUSE:
      Pause();
      return;
    case GameAction::GA_ITEMUSE:
      UseItem();
      return;
    case GameAction::GA_GAMECLEAR:
      GameClear();
      return;
    case GameAction::GA_RETRY:
      // Retrying a race does not reload it: the match is left first and the player goes back to
      // the match lobby.
      if (_gameMode == GameMode::GM_MULTI) {
        AdaptManager::Instance()->SendGameExit();
        Exits().ChangeScene(Exits().MatchLobbyLoad());
      } else {
        Exits().ChangeScene(Exits().GameSceneLoad(_stageNumber));
      }
      return;
    case GameAction::GA_NEXT:
      Exits().ChangeScene(Exits().GameSceneLoad(_stageNumber + 1));
      return;
    case GameAction::GA_CONTINUE:
      Continue(options);
      return;
    case GameAction::GA_EXIT:
      if (_gameMode == GameMode::GM_MULTI) AdaptManager::Instance()->SendGameExit();
      Exits().ChangeScene(Exits().LobbyLoad());
      return;
    case GameAction::GA_SCENECHANGE:
      Exits().ChangeScene(options.Get<LambdaFunc>("callback"));
      return;
    case GameAction::GA_SELFDISCONNECT:
      Disconnected(true);
      return;
    case GameAction::GA_ENEMYDISCONNECT:
      Disconnected(false);
      return;
  }
}

// The options are moved into the callback and live as long as it does. Once the view is gone the
// callback does nothing.
LambdaFunc GameView::Action(GameAction action, Options options) {
  Handle<GameView> self(this);
  return [self, action, options = std::move(options)] {
    if (GameView* view = self.Get()) view->RunGameAction(action, options);
  };
}

void GameView::Pause() {
  // A race keeps running behind the pause screen; the other modes freeze.
  Time::SetTimeScale(_gameMode == GameMode::GM_MULTI ? 1.f : 0.f);
  // Lets go of the controls before the popup covers them, so a pedal held at that moment does not
  // stay pressed.
  ReleaseControls();
  Handle<GameView> self(this);
  Options options;
  options.Set("retry", Action(GameAction::GA_RETRY));
  options.Set("continue", LambdaFunc([self] {
                // The time scale is global, so it is restored before the view is looked up and
                // even when the view no longer exists.
                Time::SetTimeScale(1);
                if (GameView* view = self.Get()) view->Refresh();
              }));
  options.Set("exit", Action(GameAction::GA_EXIT));
  options.Set("multi", _gameMode == GameMode::GM_MULTI);
  // Without the pause screen the run must not stay frozen with no way back.
  if (!UIManager::Instance()->Show("GamePausePopup", options)) options.Invoke("continue");
}

void GameView::UseItem() {
  // With none in stock the shop opens over a frozen run. Closing it only resumes the run; the item
  // is not used until the action is asked for again.
  if (_progress->GetItem(0) <= 0) {
    Time::SetTimeScale(0);
    Handle<GameView> self(this);
    ShowOrExit("ShopPopup", Options().Set("isItem", true).Set("exit", LambdaFunc([self] {
                                                                Time::SetTimeScale(1);
                                                                if (GameView* view = self.Get()) view->Refresh();
                                                              })));
    return;
  }
  Time::SetTimeScale(1);
  _progress->UseItem(0);
  _clock.AddItemTime(MetaInfo::itemTimer);
  ++_itemUseCount;
}

// Ends the run whether it was won or lost; Outcome decides which later, from the missions that
// remain.
void GameView::GameClear() {
  // The clock, a crash and a disconnect can each ask for the end. The first one wins, so the orbit
  // popup and the result are not started twice.
  if (_gP == GamePhase::GP_GAMEEND) return;
  // The phase changes first: letting go of a held pedal redraws the HUD.
  _gP = GamePhase::GP_GAMEEND;
  ReleaseControls();
  Refresh();
  // Following is off only for the orbit popup; ShowResult turns it on again and releases the
  // paused objects.
  if (RunCamera* camera = Camera()) camera->SetFollow(false);
  SetPauseObject(true);
  SetShowUi(false, false);
  Handle<GameView> self(this);
  Options orbit;
  orbit.Set("comment", RunText(endingReason()));
  orbit.Set("exit", LambdaFunc([self] {
              if (GameView* view = self.Get()) view->ShowResult();
            }));
  ShowOrExit("CameraMovePopup", orbit);
}

void GameView::Continue(const Options& options) {
  // An ad reward is tested first, so ContinueGame is not asked in that case. Otherwise it gets the
  // number of earlier continues of this kind, and a refusal leads to the shop.
  if (options.Get<bool>("isAdsReward", false)) {
    ++_continueAdsCount;
  } else if (!_progress->ContinueGame(_continueCount)) {
    Handle<GameView> self(this);
    ShowOrExit("ShopPopup", Options().Set("isGold", true).Set("exit", LambdaFunc([self] {
                                                                GameView* view = self.Get();
                                                                if (!view) return;
                                                                // GameClear ignores a run already in GP_GAMEEND, so
                                                                // the phase is put back to playing first. Leaving
                                                                // the shop thus ends the run again and brings back
                                                                // its result.
                                                                view->_gP = GamePhase::GP_PLAYING;
                                                                view->RunGameAction(GameAction::GA_GAMECLEAR);
                                                              })));
    return;
  } else {
    ++_continueCount;
  }
  Time::SetTimeScale(1);
  // Crashes and reason are cleared before AfterChange below, which would otherwise test the old
  // crash count and could end the continued run at once.
  _crashCount = 0;
  _ending.Reset();
  // The extra time is added to what the clock still shows: with 12 left and continueAddTime at 30,
  // the countdown restarts from 42.
  _clock.StartCountdown(_clock.playTime() + MetaInfo::continueAddTime);
  _gP = GamePhase::GP_PLAYING;
  SetShowUi(true, true);
  AfterChange();
}

RunExits GameView::Exits() const { return RunExits(_progress, _gameMode, _stageNumber, NameOptions()); }

Options GameView::NameOptions() const {
  return Options().Set("name1", _name1).Set("nation1", _nation1).Set("name2", _name2).Set("nation2", _nation2);
}

// In a race, losing the own connection uses up the crashes, and losing the opponent's completes
// the missions, since Outcome calls a run won when no mission remains. Both then end the run.
void GameView::Disconnected(bool isSelf) {
  if (_gameMode == GameMode::GM_MULTI) {
    if (isSelf) {
      _crashCount = MetaInfo::multiCrashCountMax;
      _ending.ConnectionLost();
    } else {
      _missions.Complete();
    }
    RunGameAction(GameAction::GA_GAMECLEAR);
    return;
  }
  // Outside a race a disconnect only pauses, and not when another view already lies on top.
  if (UIManager::Instance()->IsTopView(GetViewName())) RunGameAction(GameAction::GA_PAUSE);
}

// Callers have to set "exit" in the options, as it is the only way onward when the view cannot be
// shown.
void GameView::ShowOrExit(const std::string& viewName, const Options& options) {
  if (!UIManager::Instance()->Show(viewName, options)) options.Invoke("exit");
}

void GameView::BackKeyAction() {
  // In a race the back key does nothing.
  if (_gameMode != GameMode::GM_MULTI) RunGameAction(GameAction::GA_PAUSE);
}

// ---- end and result ----

void GameView::AfterChange() {
  // Refresh must not call AfterChange in turn: GameClear redraws as well, and the two would call
  // each other.
  Refresh();
  TestEndConditions();
}

void GameView::TestEndConditions() {
  // Keeps redraws during setup, the countdown and the result from ending the run.
  if (_gP != GamePhase::GP_PLAYING) return;
  if (RunEnd::Reached(_gameMode, _missions.remainMissionCount(), _crashCount, _clock.playTime()))
    RunGameAction(GameAction::GA_GAMECLEAR);
}

void GameView::ShowResult() {
  if (RunCamera* camera = Camera()) camera->SetFollow(true);
  SetPauseObject(false);
  // The ghost's own drive decides first: it cleared (a loss) or went out (a win).
  if (_gameMode == GameMode::GM_MULTI && _ghostStatus == GhostStatus::Cleared)
    _crashCount = MetaInfo::multiCrashCountMax;
  if (_gameMode == GameMode::GM_MULTI && _ghostStatus == GhostStatus::Out) _missions.Complete();
  // Coins of a challenge lost by a crash do not count.
  if (_gameMode == GameMode::GM_CHALLENGE && RunEnd::CrashAllowance(_gameMode, _crashCount) < 1) _missionClearCount = 0;
  Handle<GameView> self(this);
  // The presenter is a local and ends with this method. The player's choice arrives through the
  // callback, which needs nothing but the handle.
  ResultPresenter presenter(_progress, [self](GameAction action, const Options& options) {
    if (GameView* view = self.Get()) view->RunGameAction(action, options);
  });
  _resultShown = true;
  // Outcome is taken last, because the lines above may still complete the missions or drop the
  // coins it copies.
  presenter.Show(Outcome());
}

FinishedRun GameView::Outcome() const {
  FinishedRun outcome;
  outcome.mode = _gameMode;
  outcome.stageNumber = _stageNumber;
  // Set before the reason, which is worded differently for a win and so needs this value.
  outcome.won = _missions.remainMissionCount() < 1;
  outcome.reason = RunText(_ending.Reason(outcome.won));
  outcome.litStars = _time.litStars();
  outcome.playTime = _clock.playTime();
  outcome.continueCount = _continueCount;
  outcome.continueAdsCount = _continueAdsCount;
  outcome.itemUseCount = _itemUseCount;
  outcome.missionClearCount = _missionClearCount;
  outcome.isRealMulti = _isRealMulti;
  outcome.names = NameOptions();
  return outcome;
}

void GameView::SendEvent(const std::string& name, const std::string& key, const std::string& value) {
  AdaptManager::Instance()->SendFirebaseEvent(name, {{key, value}});
}

// ---- missions ----

void GameView::RefreshMission(bool pIsOnParkingArea, bool clearMission) {
  // Stored before AfterChange, because the redraw shows the gear's pointer by this flag.
  _isOnParkingArea = pIsOnParkingArea;
  if (clearMission) _lesson.Stop();
  // The order matters: the missions are prepared and activated, then counted, and only then does
  // AfterChange test the end against the new count. A challenge skips the activation in order.
  _missions.Prepare(_missionObject.Get(), _widgets);
  if (_gameMode != GameMode::GM_CHALLENGE) _missions.ActivateInOrder(_missionObject.Get(), *this);
  _missions.Recount(_missionObject.Get());
  AfterChange();
}

void GameView::RefreshGoalMission(float distance, float timeDelay) {
  _distance.ShowGoal(_widgets.lblDistance, distance, timeDelay);
}

void GameView::RefreshLaneMission(int laneIndex, float laneDistance, float timeDelay, int remainMissionCount,
                                  bool isMissionProgressing, bool isClear) {
  _distance.ShowLane(_widgets, RoadLevel(), laneIndex, laneDistance, timeDelay, remainMissionCount,
                     isMissionProgressing);
  if (isClear) SetParticleEffectInCar("Particle_Sign_Lanechange");
}

int GameView::RoadLevel() const {
  if (GameObject* gameRoot = GameObject::Find("GameRoot"))
    if (Transform* plane = gameRoot->transform().Find("Plane"))
      if (auto* road = plane->gameObject().GetComponent<MapTool>()) return road->roadLevel;
  // Used when "GameRoot", its "Plane" or the road component is not there.
  return 4;
}

void GameView::RefreshNotice(NoticeKind kind, int speedLimit, bool traficLight, bool isEnd) {
  // One call serves both ends of a sign. At the end an effect plays on the car unless its name is
  // empty; before that the sign flashes, with a sound only if Flash returns true.
  if (isEnd) {
    const std::string effect = NoticeSign::PassedEffect(speedLimit, traficLight);
    if (!effect.empty()) SetParticleEffectInCar(effect);
    return;
  }
  if (NoticeSign::Flash(_widgets.imgNotice, kind, speedLimit, traficLight)) PlaySFX("Sounds/SFX/GS8");
}

// ---- redraw ----

void GameView::Refresh() {
  AudioManager::Instance()->StopBGM(false);
  PlaceControls();
  SetShown(_widgets.btnPause, _gameMode != GameMode::GM_MULTI);
  // The panel index is the mission type: type 2 shows pnlInfo[2] and hides the rest. Outside the
  // stage mode all of them are hidden.
  for (int kind = 0; kind < static_cast<int>(_widgets.pnlInfo.size()); ++kind)
    SetShown(_widgets.pnlInfo[kind], _gameMode == GameMode::GM_STAGE && kind == _missions.missionType());
  SetShown(_widgets.btnItem, false);
  RefreshMissionCounter();
  const RunCamera* camera = Camera();
  // The front image needs a camera, the first-person view and the permission last given to
  // SetShowUi.
  SetShown(_widgets.imgFront, camera && IsCockpit(*camera) && _isShowFront);
  RefreshTimer();
  RefreshLoopSound();
  if (RunControl* gear = Control(_widgets.btnGear)) gear->SetPointer(_isOnParkingArea);
  // The lesson works last, so the steps above do not overwrite what it does to the controls.
  _lesson.Work(LessonScene(), _gP, _stageNumber);
}

void GameView::PlaceControls() {
  // The control type is read again at every redraw, so a changed setting takes effect without
  // binding the HUD anew.
  if (GameObject* hud = _widgets.pnlUi.Get()) ControlPlaces::Place(hud->transform(), _progress->GetControlType());
}

void GameView::RefreshMissionCounter() {
  // DrawCounter draws and also tells whether a sign effect is due, so the call is needed even when
  // no effect follows.
  if (_missions.DrawCounter(_widgets, _gameMode))
    SetParticleEffectInCar(_missions.missionKind() == MissionKind::Parking ? "Particle_Sign_Parking"
                                                                           : "Particle_Sign_Passing");
}

void GameView::RefreshTimer() {
  const RunCamera* camera = Camera();
  // This draw also settles the lit stars that Outcome hands to the result, so they are those of
  // the last redraw.
  _time.Draw(_widgets, _clock.playTime(), camera && camera->IsTopView(), _gP == GamePhase::GP_PLAYING);
}

void GameView::RefreshLoopSound() {
  AudioManager* audio = AudioManager::Instance();
  if (_gP != GamePhase::GP_PLAYING) {
    audio->StopSFX(kDriveLoop);
    return;
  }
  // Redraws come often, so the loop is started only when it is not already playing.
  if (!audio->IsPlayingSFX(kDriveLoop)) PlaySFX(kDriveLoop, true);
}

// ---- lesson ----

RunLesson::Scene GameView::LessonScene() {
  // The values are matched by position, so their order has to follow RunLesson::Scene.
  return {_widgets,
          Camera(),
          Control(_widgets.btnGear),
          Control(_widgets.btnBreakAccel),
          _engineAudio.Get(),
          _progress->GetControlType(),
          [this](bool isPause) { SetPauseObject(isPause); }};
}

// ---- buttons and HUD state ----

void GameView::Pressed(const Handle<ui::Button>& button) {
  if (ui::Button* pressed = button.Get()) MyUtils::PlayClickAction(&pressed->transform());
  MyUtils::PlayClickSound(UIConstants::DefaultButtonSound);
}

void GameView::OnClickPause() {
  // Clicks count only while this view is on top. That test comes first, so lockButton() is not
  // called under another view. The other button handlers open with the same guard.
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  Pressed(_widgets.btnPause);
  RunGameAction(GameAction::GA_PAUSE);
}

void GameView::OnClickItem() {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  Pressed(_widgets.btnItem);
  RunGameAction(GameAction::GA_ITEMUSE);
}

void GameView::OnClickCamera() {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  // The camera button swells itself as it changes the camera.
  MyUtils::PlayClickSound(UIConstants::DefaultButtonSound);
  if (RunCamera* camera = Camera()) camera->ChangeCameraStatus();
}

void GameView::OnClickEngine() {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  Pressed(_widgets.btnEngine);
  PlaySFX("Sounds/SFX/GS6");
  // The lesson moves on before the redraw below, which then works its new step. The button is
  // switched off in between, so it does not take a second press.
  _lesson.Advance();
  if (ui::Button* engine = _widgets.btnEngine.Get()) engine->SetInteractable(false);
  Refresh();
}

void GameView::SetPauseObject(bool isPause) {
  if (RunPlayerCar* player = Player()) player->SetPauseCar(isPause);
  // Reaches only the direct children of the two groups, and of those only the ones with a
  // CarPathObject.
  for (const Handle<Transform>& group : {_missionObject, _object})
    if (Transform* g = group.Get())
      for (Transform* child : g->children())
        if (auto* path = child->gameObject().GetComponent<CarPathObject>()) path->isPause = isPause;
}

void GameView::SetShowUi(bool isShow, bool isShowFront_p) {
  SetShown(_widgets.pnlUi, isShow);
  // Only stored here: the panel above changes at once, the front image at the next Refresh.
  _isShowFront = isShowFront_p;
}

void GameView::Update() {
  const RunPlayerCar* player = Player();
  // Until SetChild2 has found the car and the mission group there is nothing to measure, so the
  // gauges are left alone.
  if (!player || !_missionObject) return;
  const RunCamera* camera = Camera();
  SpeedGauges::Draw(_widgets, player->GetSpeed(), player->GetEngineRpm(), camera && IsCockpit(*camera));
}

void GameView::ReleaseControls() {
  for (const Handle<GameObject>* widget : {&_widgets.btnBreakAccel, &_widgets.btnHand, &_widgets.btnGear})
    if (RunControl* control = Control(*widget)) control->ReleasePointer();
}

RunControl* GameView::Control(const Handle<GameObject>& widget) {
  return widget ? widget->GetComponent<RunControl>() : nullptr;
}

RunCamera* GameView::Camera() const {
  GameObject* holder = _widgets.btnCameraCon.Get();
  return holder ? holder->GetComponent<RunCamera>() : nullptr;
}

RunPlayerCar* GameView::Player() const { return _player.Get(); }

// The value stays the same; writing it back runs the setter once more at each entry.
void GameView::ReapplyEffectSound() { _progress->SetAudioEff(_progress->GetAudioEff()); }

}  // namespace holm
