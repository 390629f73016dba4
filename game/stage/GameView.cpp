#include "game/stage/GameView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/ResourceStore.h"
#include "engine/routine/Routines.h"
#include "engine/template/TemplateInstantiator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/data/MessagePopupType.h"
#include "game/data/MetaInfo.h"
#include "game/data/TextManager.h"
#include "game/progress/MainManager.h"
#include "game/services/AdaptManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"
#include "game/stage/GameScene.h"
#include "game/stage/MapTool.h"
#include "game/ui/TutorialPointerImage.h"
#include "game/ui/UIManager.h"
#include "game/world/ArrowObject.h"
#include "game/world/CarPathObject.h"
#include "game/world/LaneMObject.h"
#include "game/world/ParkingArea.h"

namespace holm {

namespace {

constexpr float kTimerStep = 0.25f;
constexpr float kItemStep = 0.1f;
constexpr const char* kDriveLoop = "Sounds/SFX/GS5";
constexpr const char* kNoticeFolder = "Sprites_2/01_ingame/";
// The tutorial pointer's bounce: 20 HUD units down and to the right toward a pedal, 20 sideways at the lever.
const Vec3 kPedalJump = glm::normalize(Vec3(1, -2, 0)) * 20.f;
constexpr float kGearJump = 20;

struct ControlPlace {
  const char* widget;
  Vec2 layout0;
  Vec2 layout1;
};
constexpr std::array<ControlPlace, 5> kControlPlaces{{
    {"pnlBtns", {-585, 223}, {585, 223}},
    {"pnlParkingInfo", {-378, 300}, {-328, 300}},
    {"btnBreakAccel", {-467, -287}, {467, -287}},
    {"btnGear", {557, 210}, {-557, 210}},
    {"btnHand", {422, -144}, {-422, -144}},
}};

std::string Meters(float distance) { return std::to_string(static_cast<int>(std::lround(distance))) + "m"; }

void SetText(const Handle<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.Get()) t->SetText(text);
}

std::string Text(TextList entry) {
  static TextManager texts(
      [](const std::string& path) { return ResourceStore::Get().ReadText(path).value_or(std::string()); },
      [] { return MainManager::HasInstance() ? static_cast<int>(MainManager::Instance()->language) : 0; });
  return texts.GetText(entry);
}

void FadeGroup(ui::CanvasGroup& group, float alpha, float duration) {
  ui::CanvasGroup* target = &group;
  Handle<ui::CanvasGroup> alive(target);
  Tween::To<float>([alive] { return alive ? alive->alpha : 1.f; },
                   [alive](const float& a) {
                     if (ui::CanvasGroup* g = alive.Get()) g->alpha = a;
                   },
                   alpha, duration)
      .SetTarget(target);
}

TutorialPointerImage* PointerOf(const Handle<GameObject>& widget) {
  return widget ? widget->GetComponent<TutorialPointerImage>() : nullptr;
}

void PlaySFX(const char* path, bool loop = false) { AudioManager::Instance()->PlaySFX(path, 0, 0, loop); }

}  // namespace

// ---- entry and take-over ----

void GameView::Initialize(const Options& options) {
  _progress = RunProgress::Installed();
  _gameMode = options.Get<GameMode>("gameMode", _gameMode);
  _stageNumber = options.Get<int>("stageNumber", _stageNumber);
  _isRealMulti = options.Get<bool>("isRealMulti", _isRealMulti);
  _name1 = options.Get<std::string>("name1", _name1);
  _nation1 = options.Get<std::string>("nation1", _nation1);
  _name2 = options.Get<std::string>("name2", _name2);
  _nation2 = options.Get<std::string>("nation2", _nation2);
  if (_gameMode == GameMode::GM_STAGE && MetaInfo::tutorialStage >= _stageNumber) _isTutorial = true;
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
  Handle<GameView> self(this);
  for (const auto& [button, handler] : handlers) {
    if (!button) continue;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, handler = handler] {
      if (GameView* view = self.Get()) (view->*handler)();
    });
  }
}

void GameView::SetChild2() {
  GameObject* gameRoot = GameObject::Find("GameRoot");
  Transform* root = gameRoot ? &gameRoot->transform() : nullptr;
  if (!root) Log::Error("Cannot Find GameRoot!");
  _object = root ? root->Find("Object") : nullptr;
  _missionObject = root ? root->Find("MissionObject") : nullptr;
  if (RunCamera* camera = Camera()) camera->SetCamera();

  Transform* playerGroup = root ? root->Find("Player") : nullptr;
  if (playerGroup && playerGroup->childCount() > 0) {
    Transform* car = playerGroup->GetChild(0);
    _player = car->gameObject().GetComponent<RunPlayerCar>();
    if (RunPlayerCar* player = Player()) player->SetButton();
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
      ghost->transform().SetPosition(car.position());
      ghost->transform().SetEulerAngles(car.eulerAngles());
      ghost->transform().SetLocalScale(car.localScale());
    }
  }

  RefreshMission(false, false);
  Refresh();
  _gP = GamePhase::GP_START;
  if (Transform* missions = _missionObject.Get())
    for (Transform* child : missions->children()) child->gameObject().SetActive(true);
  if (Transform* plane = root ? root->Find("Plane") : nullptr)
    if (auto* road = plane->gameObject().GetComponent<MapTool>()) _maxTime = static_cast<float>(road->GetRemainTime());

  const bool firstStage = _gameMode == GameMode::GM_STAGE && _stageNumber == 1;
  if (firstStage)
    BeginPlay();
  else
    HoldForCountdown();
  if (_gameMode != GameMode::GM_MULTI) Routines::Start(*this, CameraUpdate());
}

void GameView::HoldForCountdown() {
  SetPauseObject(true);
  if (RunPlayerCar* player = Player()) player->SetPauseCar(true);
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
  _gP = GamePhase::GP_PLAYING;
  Time::SetTimeScale(1);
  if (ui::CanvasGroup* group = _widgets.parkingInfoGroup.Get()) {
    group->alpha = 0;
    if (!_isTutorial) {
      FadeGroup(*group, 1.f, 1.f);
      _parkingInfoShown = true;
      PlaySFX("Sounds/SFX/GS6");
    }
  }
  StartClock();
  RefreshMission(false, false);
  transform().SetLocalPosition(Vec3(0));
}

void GameView::StartClock() {
  switch (_gameMode) {
    case GameMode::GM_CHALLENGE:
      StartCountdown(MetaInfo::challengeTime);
      return;
    case GameMode::GM_MULTI:
      StartCountdown(MetaInfo::multiGameTime);
      return;
    case GameMode::GM_STAGE:
      break;
  }
  if (MetaInfo::debugShowTime)
    Routines::Start(*this, DebugTimerUpdate());
  else
    StartCountdown(MetaInfo::debugRecord ? MetaInfo::challengeTime : _maxTime);
  LayOutTimeGauge();
}

// ---- clocks ----

void GameView::StartCountdown(float timer) {
  const bool alive = _timerRoutine.IsRunning();
  RoutineHandle started = Routines::Start(*this, TimerUpdate(timer));
  if (!alive) _timerRoutine = started;
}

Routine GameView::TimerUpdate(float timer) {
  _playTime = timer;
  // The live countdown goes on from the new value. Whether one is alive is asked of the routine
  // itself: a countdown standing at exactly 0 is still alive, and a second one would halve the time.
  if (_timerRoutine.IsRunning()) {
    if (_gP == GamePhase::GP_PLAYING) RunGameAction(GameAction::GA_GAMECLEAR);
    co_return;
  }
  do {
    Refresh();
    co_await WaitForSeconds(kTimerStep);
    if (!ClockHeld()) _playTime -= kTimerStep * Time::timeScale();
  } while (_playTime >= 0);
  if (_gP == GamePhase::GP_PLAYING) RunGameAction(GameAction::GA_GAMECLEAR);
}

Routine GameView::DebugTimerUpdate() {
  _playTime = 0;
  while (true) {
    Refresh();
    co_await WaitForSeconds(kTimerStep);
    _playTime += kTimerStep;
  }
}

Routine GameView::ItemTimerUpdate(int addTimer) {
  const float previous = _itemTime;
  _itemTime += static_cast<float>(addTimer);
  if (previous != 0) {
    co_await NextFrame();
    Refresh();
    co_return;
  }
  while (true) {
    Refresh();
    co_await WaitForSeconds(kItemStep);
    _itemTime -= kItemStep;
    if (_itemTime <= 0) break;
  }
  _itemTime = 0;
  Refresh();
}

bool GameView::ClockHeld() const {
  const RunPlayerCar* player = Player();
  const RunCamera* camera = Camera();
  return (player && player->GetPauseCar()) || (camera && camera->IsTopView());
}

// ---- reports from the world ----

void GameView::AddCrashCount(const Vec3& crashPoint) {
  PlaySFX("Sounds/SFX/GS11");
  if (_itemTime == 0)
    if (GameObject* effect = Instantiate("Prefabs/Particle/Particle_Crash")) {
      effect->transform().SetPosition(crashPoint);
      effect->transform().SetRotation(Quat(1, 0, 0, 0));
    }
  if (_gP != GamePhase::GP_PLAYING) return;
  ++_crashCount;
  Refresh();
}

void GameView::GetItem(ItemType type, int itemIndex) {
  switch (type) {
    case ItemType::coin:
      PlaySFX("Sounds/SFX/Sn7");
      if (_gameMode == GameMode::GM_CHALLENGE)
        ++_missionClearCount;
      else
        _progress->GetStageCoinItem(_stageNumber, itemIndex);
      break;
    case ItemType::life:
      PlaySFX("Sounds/SFX/Sn8");
      _crashCount = std::max(0, _crashCount - 1);
      break;
    case ItemType::star:
      PlaySFX("Sounds/SFX/Sn7");
      break;
  }
  Refresh();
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
      if (_gameMode == GameMode::GM_MULTI) {
        AdaptManager::Instance()->SendGameExit();
        ChangeScene(LobbyLoad(-1, Options().Set("isMulti", true)));
      } else {
        ChangeScene(GameSceneLoad(_stageNumber));
      }
      return;
    case GameAction::GA_NEXT:
      ChangeScene(GameSceneLoad(_stageNumber + 1));
      return;
    case GameAction::GA_CONTINUE:
      Continue(options);
      return;
    case GameAction::GA_EXIT:
      if (_gameMode == GameMode::GM_MULTI) AdaptManager::Instance()->SendGameExit();
      ChangeScene(LobbyLoad(FullAdsKind(), {}));
      return;
    case GameAction::GA_SCENECHANGE:
      ChangeScene(options.Get<LambdaFunc>("callback"));
      return;
    case GameAction::GA_SELFDISCONNECT:
      Disconnected(true);
      return;
    case GameAction::GA_ENEMYDISCONNECT:
      Disconnected(false);
      return;
  }
}

void GameView::Pause() {
  Time::SetTimeScale(_gameMode == GameMode::GM_MULTI ? 1.f : 0.f);
  ReleaseControls();
  Handle<GameView> self(this);
  Options options;
  options.Set("retry", LambdaFunc([self] {
                if (GameView* view = self.Get()) view->RunGameAction(GameAction::GA_RETRY);
              }));
  options.Set("continue", LambdaFunc([self] {
                Time::SetTimeScale(1);
                if (GameView* view = self.Get()) view->Refresh();
              }));
  options.Set("exit", LambdaFunc([self] {
                if (GameView* view = self.Get()) view->RunGameAction(GameAction::GA_EXIT);
              }));
  options.Set("multi", _gameMode == GameMode::GM_MULTI);
  // Without the pause screen the run must not stay frozen with no way back.
  if (!UIManager::Instance()->Show("GamePausePopup", options)) options.Invoke("continue");
}

void GameView::UseItem() {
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
  Routines::Start(*this, ItemTimerUpdate(MetaInfo::itemTimer));
  ++_itemUseCount;
}

void GameView::GameClear() {
  if (_gP == GamePhase::GP_GAMEEND) return;
  // The phase changes first: letting go of a held pedal redraws the HUD, and that redraw tests the
  // end conditions again.
  _gP = GamePhase::GP_GAMEEND;
  ReleaseControls();
  Refresh();
  if (RunCamera* camera = Camera()) camera->SetFollow(false);
  SetPauseObject(true);
  SetShowUi(false, false);
  Handle<GameView> self(this);
  ShowOrExit("CameraMovePopup", Options().Set("exit", LambdaFunc([self] {
                                                if (GameView* view = self.Get()) view->ShowResult();
                                              })));
}

void GameView::Continue(const Options& options) {
  if (options.Get<bool>("isAdsReward", false)) {
    ++_continueAdsCount;
  } else if (!_progress->ContinueGame(_continueCount)) {
    Handle<GameView> self(this);
    ShowOrExit("ShopPopup", Options().Set("isGold", true).Set("exit", LambdaFunc([self] {
                                                                GameView* view = self.Get();
                                                                if (!view) return;
                                                                view->_gP = GamePhase::GP_PLAYING;
                                                                view->RunGameAction(GameAction::GA_GAMECLEAR);
                                                              })));
    return;
  } else {
    ++_continueCount;
  }
  Time::SetTimeScale(1);
  _crashCount = 0;
  StartCountdown(_playTime + MetaInfo::continueAddTime);
  _gP = GamePhase::GP_PLAYING;
  SetShowUi(true, true);
  Refresh();
}

void GameView::ChangeScene(LambdaFunc callback) {
  auto run = [callback = std::move(callback)] {
    if (callback) callback();
  };
  if (!_progress->GetCanReviewPopup()) {
    run();
    return;
  }
  std::shared_ptr<RunProgress> progress = _progress;
  Options options;
  options.Set("type", MessagePopupType::MP_TYPE_YESNO);
  options.Set("msg", Text(TextList::REVIEW));
  options.Set("ads", false);
  options.Set("yes", LambdaFunc([progress, run] {
                progress->SetReview(true);
                AdaptManager::Instance()->SendReview(progress->GetPackageName());
                run();
              }));
  options.Set("no", LambdaFunc([progress, run] {
                progress->SetReview(false);
                run();
              }));
  if (!UIManager::Instance()->Show("MessagePopup", options)) run();
}

LambdaFunc GameView::GameSceneLoad(int stageNumber) const {
  return [progress = _progress, stageNumber, gm = _gameMode, kind = FullAdsKind(), names = NameOptions()] {
    SceneLoader::Instance()->SceneLoad(GameScene::GetScenePath(), stageNumber, gm, progress->SetFullAds(kind), names);
  };
}

LambdaFunc GameView::LobbyLoad(int fullAdsKind, Options options) const {
  return [progress = _progress, fullAdsKind, options = std::move(options)] {
    SceneLoader::Instance()->SceneLoad(ScenePaths::Main, 0, GameMode::GM_STAGE, progress->SetFullAds(fullAdsKind),
                                       options);
  };
}

int GameView::FullAdsKind() const {
  switch (_gameMode) {
    case GameMode::GM_STAGE:
      return _stageNumber <= 20 ? 0 : 1;
    case GameMode::GM_CHALLENGE:
      return 2;
    case GameMode::GM_MULTI:
      break;
  }
  return -1;
}

Options GameView::NameOptions() const {
  return Options().Set("name1", _name1).Set("nation1", _nation1).Set("name2", _name2).Set("nation2", _nation2);
}

void GameView::Disconnected(bool isSelf) {
  if (_gameMode == GameMode::GM_MULTI) {
    if (isSelf)
      _crashCount = MetaInfo::multiCrashCountMax;
    else
      _remainMissionCount = 0;
    RunGameAction(GameAction::GA_GAMECLEAR);
    return;
  }
  if (UIManager::Instance()->IsTopView(GetViewName())) RunGameAction(GameAction::GA_PAUSE);
}

void GameView::ShowOrExit(const std::string& viewName, const Options& options) {
  if (!UIManager::Instance()->Show(viewName, options)) options.Invoke("exit");
}

void GameView::BackKeyAction() {
  if (_gameMode != GameMode::GM_MULTI) RunGameAction(GameAction::GA_PAUSE);
}

// ---- end and result ----

int GameView::CrashCountMax() const {
  switch (_gameMode) {
    case GameMode::GM_CHALLENGE:
      return MetaInfo::challengeCrashCountMax;
    case GameMode::GM_MULTI:
      return MetaInfo::multiCrashCountMax;
    case GameMode::GM_STAGE:
      break;
  }
  return MetaInfo::stageCrashCountMax;
}

int GameView::CrashAllowance() const { return std::max(CrashCountMax() - _crashCount, 0); }

void GameView::TestEndConditions() {
  if (_gP != GamePhase::GP_PLAYING) return;
  if (_remainMissionCount < 1 || CrashAllowance() < 1) {
    RunGameAction(GameAction::GA_GAMECLEAR);
    return;
  }
  if (_gameMode == GameMode::GM_CHALLENGE && _playTime < 0) RunGameAction(GameAction::GA_GAMECLEAR);
}

void GameView::ShowResult() {
  if (RunCamera* camera = Camera()) camera->SetFollow(true);
  SetPauseObject(false);
  switch (_gameMode) {
    case GameMode::GM_STAGE:
      ShowStageResult();
      return;
    case GameMode::GM_CHALLENGE:
      ShowChallengeResult();
      return;
    case GameMode::GM_MULTI:
      ShowMultiResult();
      return;
  }
}

void GameView::ShowStageResult() {
  Time::SetTimeScale(0);
  Handle<GameView> self(this);
  auto action = [self](GameAction action, Options options = {}) {
    return LambdaFunc([self, action, options] {
      if (GameView* view = self.Get()) view->RunGameAction(action, options);
    });
  };
  Options result;
  result.Set("mode", _gameMode).Set("stageNum", _stageNumber);
  result.Set("retry", action(GameAction::GA_RETRY)).Set("exit", action(GameAction::GA_EXIT));
  if (_remainMissionCount < 1) {
    const int gold = _progress->GetUserGold();
    const int best = _progress->GetStageStar(_stageNumber);
    const float level = _progress->GetLevel(_progress->GetCarIndex());
    _progress->ClearStage(_stageNumber, std::max(_litStars, best));
    result.Set("win", true).Set("gold", gold).Set("gold2", _progress->GetUserGold());
    result.Set("star", best).Set("star2", _litStars).Set("prevLevel", level);
    result.Set("time", static_cast<int>(_playTime));
    result.Set("next", action(GameAction::GA_NEXT));
  } else {
    result.Set("win", false).Set("continue", _progress->ContinueGold(_continueCount));
    result.Set("isAdsRewardContinueOpen", _continueCount + _continueAdsCount == 0);
    result.Set("next", action(GameAction::GA_CONTINUE, Options().Set("isAdsReward", false)));
    result.Set("adsContinue", action(GameAction::GA_CONTINUE, Options().Set("isAdsReward", true)));
  }
  UIManager::Instance()->Show("GameResultPopup", result);
  _progress->CheckAchievement(0);
  _progress->CheckLeaderboard(0);
  AdaptManager::Instance()->SendFirebaseEvent("StageResult",
                                              {{"StageNo", std::to_string(_stageNumber)},
                                               {"Item", std::to_string(_itemUseCount)},
                                               {"Continue", std::to_string(_continueCount + _continueAdsCount)}});
}

void GameView::ShowChallengeResult() {
  if (CrashAllowance() < 1) _missionClearCount = 0;
  const int gold = _progress->GetUserGold();
  _progress->ClearChallenge(_missionClearCount);
  const int gold2 = _progress->GetUserGold();
  Time::SetTimeScale(0);
  Handle<GameView> self(this);
  Options result;
  result.Set("gold", gold).Set("gold2", gold2).Set("win", _remainMissionCount < 1).Set("mode", _gameMode);
  result.Set("retry", LambdaFunc([self] {
               if (GameView* view = self.Get()) view->RunGameAction(GameAction::GA_RETRY);
             }));
  result.Set("exit", LambdaFunc([self] {
               if (GameView* view = self.Get()) view->RunGameAction(GameAction::GA_EXIT);
             }));
  UIManager::Instance()->Show("GameResultPopup", result);
  _progress->SetAddScore(1, _missionClearCount);
  _progress->CheckAchievement(2);
  _progress->CheckLeaderboard(2);
}

void GameView::ShowMultiResult() {
  Time::SetTimeScale(0);
  // The ghost's own drive decides first: it cleared (a loss) or went out (a win).
  if (_ghostStatus == 2) _crashCount = MetaInfo::multiCrashCountMax;
  if (_ghostStatus == 3) _remainMissionCount = 0;
  const bool won = _remainMissionCount < 1;
  Handle<GameView> self(this);
  Options result = NameOptions();
  result.Set("mode", _gameMode).Set("win", won).Set("isRealMulti", _isRealMulti);
  result.Set("retry", LambdaFunc([self] {
               if (GameView* view = self.Get()) view->RunGameAction(GameAction::GA_RETRY);
             }));
  result.Set("exit", LambdaFunc([self] {
               if (GameView* view = self.Get()) view->RunGameAction(GameAction::GA_EXIT);
             }));
  _progress->ClearMulti(won);
  UIManager::Instance()->Show("GameResultPopup", result);
  if (won) _progress->SetAddScore(0, 1);
  _progress->CheckAchievement(1);
  _progress->CheckLeaderboard(1);
}

void GameView::SendEvent(const std::string& name, const std::string& key, const std::string& value) {
  AdaptManager::Instance()->SendFirebaseEvent(name, {{key, value}});
}

// ---- missions ----

void GameView::RefreshMission(bool pIsOnParkingArea, bool clearMission) {
  _isOnParkingArea = pIsOnParkingArea;
  if (clearMission) _isTutorial = false;
  if (_remainMissionCountMax == 0) CountMissions(true);
  if (_gameMode != GameMode::GM_CHALLENGE) ActivateMissionsInOrder();
  CountMissions(false);
  Refresh();
}

void GameView::CountMissions(bool setMax) {
  Transform* missions = _missionObject.Get();
  if (!missions) return;
  if (setMax) {
    static constexpr std::array<const char*, 4> kKinds{"GoalMObject", "ParkingMObject", "CarMObject", "LaneMObject"};
    _missionType = 0;
    for (Transform* child : missions->children())
      for (int kind = 0; kind < static_cast<int>(kKinds.size()); ++kind)
        if (child->gameObject().name == kKinds[kind]) _missionType = std::max(_missionType, kind);
    _remainMissionCountMax = CountMissionUnits();
    BindMissionLabels();
    return;
  }
  _remainMissionCount = CountMissionUnits();
}

void GameView::BindMissionLabels() {
  Transform* panel = _widgets.pnlInfo[_missionType] ? &_widgets.pnlInfo[_missionType]->transform() : nullptr;
  Transform* distance = panel ? panel->Find("lblDistance") : nullptr;
  Transform* counter = panel && (_missionType == 1 || _missionType == 2) ? panel->Find("lblMission") : nullptr;
  _widgets.lblDistance = distance ? distance->gameObject().GetComponent<ui::Text>() : nullptr;
  _widgets.lblMission = counter ? counter->gameObject().GetComponent<ui::Text>() : nullptr;
}

int GameView::CountMissionUnits() const {
  Transform* missions = _missionObject.Get();
  if (!missions) return 0;
  if (_missionType == 2) {
    int units = 0;
    for (Transform* child : missions->children()) {
      if (child->childCount() > 0)
        units += child->childCount();
      else if (auto* path = child->gameObject().GetComponent<CarPathObject>())
        units += static_cast<int>(path->distanceTravelledList.size());
    }
    return units;
  }
  if (_missionType == 3) {
    if (missions->childCount() == 0) return 0;
    auto* lane = missions->GetChild(0)->gameObject().GetComponent<LaneMObject>();
    return lane ? static_cast<int>(lane->moveDistanceList.size()) : 0;
  }
  return missions->childCount();
}

void GameView::ActivateMissionsInOrder() {
  Transform* missions = _missionObject.Get();
  if (!missions) return;
  bool first = true;
  for (Transform* child : missions->children()) {
    GameObject& object = child->gameObject();
    object.SetActive(first || object.GetComponent<CarPathObject>() != nullptr);
    first = false;
    const bool marked = object.GetComponent<ArrowObject>() || object.GetComponent<ParkingArea>();
    if (marked && !child->Find("ParticleGenerator")) AddPointMarker(*child);
  }
}

void GameView::AddPointMarker(Transform& child) {
  GameObject* marker = UIManager::Instance()->SetParticleGenerator(&child, "Particle_Point", this);
  if (!marker) return;
  marker->name = "ParticleGenerator";
  Transform& t = marker->transform();
  t.SetLocalPosition(Vec3(0, 2, 0));
  t.SetRotation(Quat(1, 0, 0, 0));
  const Vec3 world = t.lossyScale();
  const Vec3 local = t.localScale();
  auto keep = [](float localAxis, float worldAxis) { return worldAxis != 0 ? localAxis / worldAxis : localAxis; };
  t.SetLocalScale(Vec3(keep(local.x, world.x), keep(local.y, world.y), keep(local.z, world.z)));
}

void GameView::RefreshGoalMission(float distance, float timeDelay) {
  if (tweener_mission.IsPlaying()) tweener_mission.Complete();
  ui::Text* label = _widgets.lblDistance.Get();
  if (!label) return;
  if (label->text().empty() || label->text() == "0m") {
    label->SetText(Meters(distance));
    return;
  }
  const float shown = std::strtof(label->text().substr(0, label->text().size() - 1).c_str(), nullptr);
  Handle<ui::Text> target(label);
  auto value = std::make_shared<float>(shown);
  tweener_mission = Tween::To<float>([value] { return *value; },
                                     [value, target](const float& v) {
                                       *value = v;
                                       SetText(target, Meters(v));
                                     },
                                     distance, timeDelay)
                        .SetEase(Ease::Linear)
                        .SetTarget(label)
                        .OnComplete([target, distance] { SetText(target, Meters(distance)); });
}

void GameView::RefreshLaneMission(int laneIndex, float laneDistance, float timeDelay, int remainMissionCount,
                                  bool isMissionProgressing, bool isClear) {
  if (tweener_mission.IsPlaying()) tweener_mission.Complete();
  if (laneIndex == 0 && laneDistance == 0) {
    _laneDistance = 0;
    _laneIndex = 0;
    return;
  }
  Transform* panel = _widgets.pnlInfo[3] ? &_widgets.pnlInfo[3]->transform() : nullptr;
  int roadLevel = 4;
  if (GameObject* gameRoot = GameObject::Find("GameRoot"))
    if (Transform* plane = gameRoot->transform().Find("Plane"))
      if (auto* road = plane->gameObject().GetComponent<MapTool>()) roadLevel = road->roadLevel;
  if (panel) {
    for (int level = 2; level <= 4; ++level)
      if (Transform* bg = panel->Find("imgBg" + std::to_string(level))) {
        bg->gameObject().SetActive(level == roadLevel);
        if (level != roadLevel) continue;
        if (auto* image = bg->gameObject().GetComponent<ui::Image>())
          image->SetSprite(ui::Sprite::Load(std::string(kNoticeFolder) + "stage_mission_lane-change" +
                                            std::to_string(level) + (isMissionProgressing ? "" : "_off")));
      }
    for (int arrow = 1; arrow <= 4; ++arrow)
      if (Transform* img = panel->Find("imgArrow" + std::to_string(arrow)))
        img->gameObject().SetActive(arrow == _laneIndex);
  }
  ui::Text* label = _widgets.lblDistance.Get();
  if (label && laneIndex == _laneIndex && laneDistance != _laneDistance) {
    Handle<ui::Text> target(label);
    auto value = std::make_shared<float>(_laneDistance);
    tweener_mission = Tween::To<float>([value] { return *value; },
                                       [value, target](const float& v) {
                                         *value = v;
                                         SetText(target, Meters(v));
                                       },
                                       laneDistance, timeDelay)
                          .SetEase(Ease::Linear)
                          .SetTarget(label)
                          .OnComplete([target, laneDistance] { SetText(target, Meters(laneDistance)); });
  } else if (label) {
    if (std::fabs(laneDistance - _laneDistance) > 50) {
      Sequence blink = Tween::NewSequence();
      blink.Append(Tween::Fade(*label, 0.f, timeDelay / 2)).Append(Tween::Fade(*label, 1.f, timeDelay / 2));
    }
    label->SetText(Meters(laneDistance));
  }
  _laneDistance = laneDistance;
  _laneIndex = laneIndex;
  if (panel)
    if (Transform* count = panel->Find("lblMMission"))
      if (auto* text = count->gameObject().GetComponent<ui::Text>()) text->SetText(std::to_string(remainMissionCount));
  if (isClear) SetParticleEffectInCar("Particle_Sign_Lanechange");
}

void GameView::RefreshNotice(NoticeKind kind, int speedLimit, bool traficLight, bool isEnd) {
  auto speedName = [](int limit) -> std::string {
    return limit == 80 || limit == 60 || limit == 40 ? std::to_string(limit) : std::string();
  };
  if (isEnd) {
    if (traficLight)
      SetParticleEffectInCar("Particle_Sign_Light");
    else if (!speedName(speedLimit).empty())
      SetParticleEffectInCar("Particle_Sign_Speed" + speedName(speedLimit));
    return;
  }
  std::string sprite;
  if (speedLimit != 0 || traficLight) {
    if (traficLight)
      sprite = "ingame_sign_light";
    else if (!speedName(speedLimit).empty())
      sprite = "ingame_sign_speed" + speedName(speedLimit);
  } else {
    static constexpr std::array<const char*, 3> kKindSprites{"ingame_sign_turn_l", "ingame_sign_turn_r",
                                                             "ingame_sign_parking"};
    const int index = static_cast<int>(kind);
    if (index >= 0 && index < static_cast<int>(kKindSprites.size())) sprite = kKindSprites[index];
  }
  if (sprite.empty()) return;
  if (ui::Image* notice = _widgets.imgNotice.Get()) {
    notice->SetSprite(ui::Sprite::Load(std::string(kNoticeFolder) + sprite));
    Sequence flash = Tween::NewSequence();
    for (float alpha : {0.f, 1.f, 0.f, 1.f, 0.f}) flash.Append(Tween::Fade(*notice, alpha, 0.5f));
  }
  PlaySFX("Sounds/SFX/GS8");
}

// ---- redraw ----

void GameView::Refresh() {
  AudioManager::Instance()->StopBGM(false);
  PlaceControls();
  SetShown(_widgets.btnPause, _gameMode != GameMode::GM_MULTI);
  for (int kind = 0; kind < static_cast<int>(_widgets.pnlInfo.size()); ++kind)
    SetShown(_widgets.pnlInfo[kind], _gameMode == GameMode::GM_STAGE && kind == _missionType);
  SetShown(_widgets.btnItem, false);
  RefreshMissionCounter();
  const RunCamera* camera = Camera();
  SetShown(_widgets.imgFront, camera && camera->GetCameraType() == 3 && _isShowFront);
  RefreshTimer();
  RefreshLoopSound();
  if (RunControl* gear = Control("btnGear")) gear->SetPointer(_isOnParkingArea);
  RunTutorial();
  TestEndConditions();
}

void GameView::PlaceControls() {
  const int layout = _progress->GetControlType();
  if (layout != 0 && layout != 1) return;
  Transform* ui = _widgets.pnlUi ? &_widgets.pnlUi->transform() : nullptr;
  if (!ui) return;
  for (const ControlPlace& place : kControlPlaces) {
    Transform* widget = ui->Find(place.widget);
    if (!widget) continue;
    const Vec2 at = layout == 0 ? place.layout0 : place.layout1;
    widget->SetLocalPosition(Vec3(at.x, at.y, widget->localPosition().z));
  }
}

void GameView::RefreshMissionCounter() {
  if (_missionType != 1 && _missionType != 2) return;
  ui::Text* label = _widgets.lblMission.Get();
  std::string text;
  if (_gameMode == GameMode::GM_STAGE) {
    const std::string done = std::to_string(_remainMissionCountMax - _remainMissionCount);
    const std::string all = std::to_string(_remainMissionCountMax);
    text = _missionType == 1 ? "<color=#ff0000ff>" + done + "</color> / " + all : done + " / " + all;
  }
  if (!label) return;
  if (text != label->text() && !label->text().empty()) {
    Sequence pulse = Tween::NewSequence();
    pulse.Append(Tween::Scale(label->transform(), 1.5f, 0.5f)).Append(Tween::Scale(label->transform(), 1.f, 0.5f));
    SetParticleEffectInCar(_missionType == 1 ? "Particle_Sign_Parking" : "Particle_Sign_Passing");
  }
  label->SetText(text);
}

void GameView::RefreshTimer() {
  SetShown(_widgets.imgTimerBg, true);
  if (MetaInfo::debugShowTime) {
    if (ui::Text* label = _widgets.lblTimer.Get()) {
      label->transform().SetLocalPosition(Vec3(-450, 20, label->transform().localPosition().z));
      label->SetText(std::to_string(static_cast<int>(_playTime)));
    }
    return;
  }
  const RunCamera* camera = Camera();
  const bool topView = camera && camera->IsTopView();
  SetShown(_widgets.imgParkingMode, topView);
  SetShown(_widgets.lblTimer, !topView);
  SetText(_widgets.lblTimer, std::to_string(static_cast<int>(_playTime)));
  if (ui::Slider* gauge = _widgets.sldTimeGuage.Get()) gauge->SetValue(_playTime);
  RefreshStars();
}

void GameView::RefreshStars() {
  const std::array<bool, 3> lit{true, _playTime > MetaInfo::stageStarTime2, _playTime > MetaInfo::stageStarTime3};
  const int before = _litStars;
  _litStars = static_cast<int>(std::count(lit.begin(), lit.end(), true));
  for (size_t i = 1; i < lit.size(); ++i) SetShown(_widgets.imgStar[i], lit[i]);
  if (_gP == GamePhase::GP_PLAYING && _litStars < before) PlaySFX("Sounds/SFX/GS3");
}

void GameView::RefreshLoopSound() {
  AudioManager* audio = AudioManager::Instance();
  if (_gP != GamePhase::GP_PLAYING) {
    audio->StopSFX(kDriveLoop);
    return;
  }
  if (!audio->IsPlayingSFX(kDriveLoop)) PlaySFX(kDriveLoop, true);
}

void GameView::LayOutTimeGauge() {
  ui::Slider* gauge = _widgets.sldTimeGuage.Get();
  if (!gauge || _maxTime <= 0) return;
  gauge->SetMaxValue(_maxTime);
  auto* rect = gauge->gameObject().GetComponent<ui::RectTransform>();
  const float width = rect ? rect->rect().width : 0;
  const std::array<float, 3> marks{0, MetaInfo::stageStarTime2, MetaInfo::stageStarTime3};
  for (size_t i = 0; i < marks.size(); ++i)
    if (GameObject* mark = _widgets.imgStarBg[i].Get())
      mark->transform().SetLocalPosition(Vec3(width / 2 - width * marks[i] / _maxTime, -14, 0));
}

// ---- tutorial ----

void GameView::RunTutorial() {
  const bool running = _isTutorial && _gP == GamePhase::GP_PLAYING && _stageNumber == 1;
  if (running) {
    SetPauseObject(true);
    if (_tutorialStep == 0)
      TutorialStep0();
    else if (_tutorialStep == 1)
      TutorialStep1();
  }
  if (!running || _tutorialStep >= 2) {
    HideTutorialPointer();
    SetShown(_widgets.btnEngine, false);
  }
  if (_isTutorial && (_stageNumber == 2 || _stageNumber == 3)) _isTutorial = false;
  if ((!_isTutorial || _tutorialStep >= 2) && !_parkingInfoShown && _gP == GamePhase::GP_PLAYING)
    if (ui::CanvasGroup* group = _widgets.parkingInfoGroup.Get()) {
      FadeGroup(*group, 1.f, 1.f);
      _parkingInfoShown = true;
    }
}

void GameView::TutorialStep0() {
  Time::SetTimeScale(0.1f);
  if (RunCamera* camera = Camera()) camera->JumpToTarget();
  if (GameObject* audio = _engineAudio.Get())
    for (const char* name : {"Engine", "Transmission"})
      if (Transform* source = audio->transform().Find(name)) source->gameObject().SetActive(false);
  if (RunControl* gear = Control("btnGear")) gear->SetCursor(3);
  const RunControl* pedals = Control("btnBreakAccel");
  const bool braking = pedals && pedals->GetState() == 2;
  if (braking)
    HideTutorialPointer();
  else
    AimTutorialPointer(_widgets.imgBreak, Vec3(0, -77, 0), kPedalJump, false);
  SetShown(_widgets.btnEngine, braking);
  ShowTutorialText(braking ? static_cast<int>(TextList::TUTORIAL_2) : static_cast<int>(TextList::TUTORIAL_1));
}

void GameView::TutorialStep1() {
  if (GameObject* audio = _engineAudio.Get())
    for (const char* name : {"Engine", "Transmission"})
      if (Transform* source = audio->transform().Find(name)) source->gameObject().SetActive(true);
  SetShown(_widgets.btnEngine, false);
  const RunControl* gear = Control("btnGear");
  const RunControl* pedals = Control("btnBreakAccel");
  if (!gear || gear->GetState() != 0) {
    const int layout = _progress->GetControlType();
    const bool known = layout == 0 || layout == 1;
    if (known)
      AimTutorialPointer(_widgets.imgGearD, Vec3(30, 0, 0), Vec3(layout == 0 ? -kGearJump : kGearJump, 0, 0),
                         layout == 1);
    else
      HideTutorialPointer();
    SetShown(_widgets.lblTutorial, known);
    if (known) ShowTutorialText(static_cast<int>(TextList::TUTORIAL_3));
    return;
  }
  if (pedals && pedals->GetState() == 1) {
    HideTutorialPointer();
    SetShown(_widgets.btnEngine, false);
    SetShown(_widgets.lblTutorial, false);
    _isTutorial = false;
    _tutorialStep = 2;
    SetPauseObject(false);
    Time::SetTimeScale(1);
    return;
  }
  AimTutorialPointer(_widgets.imgAccel, Vec3(0), kPedalJump, false);
  ShowTutorialText(static_cast<int>(TextList::TUTORIAL_4));
}

void GameView::AimTutorialPointer(const Handle<GameObject>& control, const Vec3& offset, const Vec3& jump,
                                  bool isReverse) {
  // Shown only while it points: an idle pointer costs the HUD nothing.
  SetShown(_widgets.imgTutoPointer, true);
  TutorialPointerImage* pointer = PointerOf(_widgets.imgTutoPointer);
  const GameObject* target = control.Get();
  if (!pointer || !target) return;
  // The offset is in HUD units, whatever the canvas is scaled to on this screen.
  const Transform* hud = pointer->transform().parent();
  const Vec3 center = hud ? hud->TransformPoint(hud->InverseTransformPoint(target->transform().position()) + offset)
                          : target->transform().position() + offset;
  // Every step waits for the player to press the control pointed at.
  pointer->SetTarget(center, jump, isReverse, true);
}

void GameView::HideTutorialPointer() {
  if (TutorialPointerImage* pointer = PointerOf(_widgets.imgTutoPointer)) pointer->Hide();
  SetShown(_widgets.imgTutoPointer, false);
}

void GameView::ShowTutorialText(int textList) {
  SetShown(_widgets.lblTutorial, true);
  SetText(_widgets.lblTutorial, Text(static_cast<TextList>(textList)));
}

// ---- buttons and HUD state ----

void GameView::OnClickPause() {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  PlaySFX("Sounds/SFX/GU1");
  RunGameAction(GameAction::GA_PAUSE);
}

void GameView::OnClickItem() {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  PlaySFX("Sounds/SFX/GU1");
  RunGameAction(GameAction::GA_ITEMUSE);
}

void GameView::OnClickCamera() {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  PlaySFX("Sounds/SFX/GU1");
  if (RunCamera* camera = Camera()) camera->ChangeCameraStatus();
}

void GameView::OnClickEngine() {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  PlaySFX("Sounds/SFX/GU1");
  PlaySFX("Sounds/SFX/GS6");
  ++_tutorialStep;
  if (ui::Button* engine = _widgets.btnEngine.Get()) engine->SetInteractable(false);
  Refresh();
}

void GameView::SetPauseObject(bool isPause) {
  if (RunPlayerCar* player = Player()) player->SetPauseCar(isPause);
  for (const Handle<Transform>& group : {_missionObject, _object})
    if (Transform* g = group.Get())
      for (Transform* child : g->children())
        if (auto* path = child->gameObject().GetComponent<CarPathObject>()) path->isPause = isPause;
}

void GameView::SetShowUi(bool isShow, bool isShowFront_p) {
  SetShown(_widgets.pnlUi, isShow);
  _isShowFront = isShowFront_p;
}

void GameView::Update() {
  const RunPlayerCar* player = Player();
  if (!player || !_missionObject) return;
  const float kmh = player->GetSpeed() * 3.6f;
  SetText(_widgets.lblSpeed, std::to_string(std::lround(kmh)));
  const RunCamera* camera = Camera();
  if (!camera || camera->GetCameraType() != 3) return;
  // 110 degrees at 2000 rpm down to 0 at 5000; 146 degrees at standstill down to 0 at 80 km/h.
  if (GameObject* needle = _widgets.objFrontGuage1.Get())
    needle->transform().SetLocalEulerAngles(Vec3(0, 0, ((player->GetEngineRpm() - 2000) / -3000 + 1) * 110));
  if (GameObject* needle = _widgets.objFrontGuage2.Get())
    needle->transform().SetLocalEulerAngles(Vec3(0, 0, (1 - kmh / 80) * 146));
}

void GameView::ReleaseControls() {
  for (const char* name : {"btnBreakAccel", "btnHand", "btnGear"})
    if (RunControl* control = Control(name)) control->ReleasePointer();
}

RunControl* GameView::Control(const std::string& name) const {
  const Handle<GameObject>& widget = name == "btnGear"   ? _widgets.btnGear
                                     : name == "btnHand" ? _widgets.btnHand
                                                         : _widgets.btnBreakAccel;
  return widget ? widget->GetComponent<RunControl>() : nullptr;
}

RunCamera* GameView::Camera() const {
  GameObject* holder = _widgets.btnCameraCon.Get();
  return holder ? holder->GetComponent<RunCamera>() : nullptr;
}

RunPlayerCar* GameView::Player() const { return _player.Get(); }

void GameView::ReapplyEffectSound() { _progress->SetAudioEff(_progress->GetAudioEff()); }

}  // namespace holm
