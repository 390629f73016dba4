/*
 * Runs the lobby: it binds the widgets by path, draws the player's numbers and turns clicks into
 * screens, scenes or platform requests. Initialize binds first, then checks the record and calls
 * Refresh, which can be repeated at any time and is also run by bridge answers and by the shop's
 * exit callback. The click handlers go through Press, which refuses them while another view is on
 * top or the buttons are locked. The opening panel hangs on two flags: isFirstMainView in
 * MainManager starts it once, and _openingWaits keeps it up until a start button has faded it out.
 */
#include "game/screens/MainView.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/progress/UUID.h"
#include "game/screens/ScrollItem_Stage.h"
#include "game/services/AdaptManager.h"
#include "game/services/MoreManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/MyUtils.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"
#include "game/stage/GameScene.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

constexpr const char* kClickSound = "Sounds/SFX/GU1";
constexpr const char* kOpeningSound = "Sounds/SFX/GU8";
constexpr const char* kStartSound = "Sounds/SFX/GS6";
constexpr const char* kLobbyMusic = "Sounds/BGM/GB1";

template <typename T>
Handle<T> Bind(Transform& root, const std::string& path) {
  return ViewBase::FindChildComponent<T>(&root, path);
}

// A missing child is logged and gives an empty handle, which ShowObject later passes over.
Handle<GameObject> BindObject(Transform& root, const std::string& path) {
  Transform* child = root.Find(path);
  if (!child) Log::Warn("MainView: no child {}", path);
  return child ? &child->gameObject() : nullptr;
}

// Empty handles are skipped, so a lobby without one of its widgets still draws the others.
template <typename T>
void ShowWidget(const Handle<T>& handle, bool shown) {
  if (T* t = handle.Get()) t->gameObject().SetActive(shown);
}

void ShowObject(const Handle<GameObject>& handle, bool shown) {
  if (GameObject* object = handle.Get()) object->SetActive(shown);
}

void SetText(const Handle<ui::Text>& label, int value) {
  if (ui::Text* text = label.Get()) text->SetText(std::to_string(value));
}

}  // namespace

// Korean gives "opening_title_kr" and Japanese "opening_title_jp"; the other languages share the
// picture without a suffix.
std::string MainView::TitleImage(LANGUAGE language) {
  const std::string base = "Sprites_2/00_main/opening/opening_title";
  if (language == LANGUAGE::KO) return base + "_kr";
  if (language == LANGUAGE::JA) return base + "_jp";
  return base;
}

// Unlike the title, the fallback here has a suffix of its own: German, for example, gets
// "main_bt_adreward_en".
std::string MainView::VideoRewardImage(LANGUAGE language) {
  const std::string base = "Sprites_2/04_language/ad_reward/main/main_bt_adreward_";
  if (language == LANGUAGE::KO) return base + "kr";
  if (language == LANGUAGE::JA) return base + "jp";
  return base + "en";
}

void MainView::Start() {
  AdaptManager* adapt = AdaptManager::Instance();
  adapt->SendHideBarAd();
  adapt->SendHideMidAd();
}

void MainView::SetChild() {
  Transform& root = transform();
  btnGameCenter = Bind<ui::Button>(root, "imgBg/imgSide_t/btnGameCenter");
  btnVideoReward = Bind<ui::Button>(root, "imgBg/imgSide_t/btnVideoReward");
  // The same object as btnVideoReward: one handle takes the clicks, the other changes the picture.
  imgVideoReward = Bind<ui::Image>(root, "imgBg/imgSide_t/btnVideoReward");
  effAd = BindObject(root, "imgBg/imgSide_t/btnVideoReward/effAd");
  imgAdOff = BindObject(root, "imgBg/imgSide_t/btnVideoReward/imgAdOff");
  btnGold = Bind<ui::Button>(root, "imgBg/imgSide_t/btnGold");
  lblGold = Bind<ui::Text>(root, "imgBg/imgSide_t/btnGold/lblGold");
  lblStar = Bind<ui::Text>(root, "imgBg/imgSide_t/imgStar/lblStar");
  btnOption = Bind<ui::Button>(root, "imgBg/imgSide_t/btnOption");
  btnExit = Bind<ui::Button>(root, "imgBg/imgSide_t/btnExit");
  btnAchieve = Bind<ui::Button>(root, "imgBg/imgSide_b/btnAchieve");
  btnLeader = Bind<ui::Button>(root, "imgBg/imgSide_b/btnLeader");
  btnMore = Bind<ui::Button>(root, "imgBg/imgSide_b/btnMore");
  btnShare = Bind<ui::Button>(root, "imgBg/imgSide_b/btnShare");
  btnGarage = Bind<ui::Button>(root, "imgBg/imgSide_b/btnGarage");
  btnChallenge = Bind<ui::Button>(root, "imgBg/btnChallenge");
  btnMulti = Bind<ui::Button>(root, "imgBg/btnMulti");
  scrollList = Bind<ScrollList_Stage>(root, "imgBg/ScrollList");
  imgOpening = Bind<ui::CanvasGroup>(root, "imgOpening");
  imgTitle = Bind<ui::Image>(root, "imgOpening/imgTitle");
  btnStart = Bind<ui::Button>(root, "imgOpening/btnStart");
  btnStart2 = Bind<ui::Button>(root, "imgOpening/btnStart2");
  // Wiring has to follow the lookups above, since Wire passes over a handle that is still empty.
  Wire(btnStart, &MainView::OnClickStart);
  Wire(btnStart2, &MainView::OnClickStart2);
  Wire(btnVideoReward, &MainView::OnClickVideoReward);
  Wire(btnGold, &MainView::OnClickGold);
  Wire(btnGarage, &MainView::OnClickGarage);
  Wire(btnGameCenter, &MainView::OnClickGameCenter);
  Wire(btnOption, &MainView::OnClickOption);
  Wire(btnAchieve, &MainView::OnClickAchieve);
  Wire(btnLeader, &MainView::OnClickLeader);
  Wire(btnMore, &MainView::OnClickMore);
  Wire(btnShare, &MainView::OnClickShare);
  Wire(btnExit, &MainView::OnClickExit);
  Wire(btnChallenge, &MainView::OnClickChallenger);
  Wire(btnMulti, &MainView::OnClickMultir);
  SetChildManually();
  FollowBridge();
}

void MainView::FollowBridge() {
  // SetChild runs with each Initialize, so without this test a view shown again would follow the
  // same answers twice and redraw twice for each.
  if (!_followers.empty()) return;
  Handle<MainView> self(this);
  _followers.Follow({RECVTYPE::ADS_READY, RECVTYPE::ADS_REWARD, RECVTYPE::INAPP_PURCHASE}, [self] {
    if (MainView* view = self.Get()) view->Refresh();
  });
  // A loaded save can change stage results as well as the totals, so the stage pages are rebuilt
  // too.
  _followers.Follow({RECVTYPE::SAVEDGAME_LOAD}, [self] {
    if (MainView* view = self.Get()) {
      view->Refresh();
      view->Refresh_ItemList();
    }
  });
}

void MainView::SetChildManually() {
  const LANGUAGE language = MainManager::Instance()->language;
  if (ui::Image* title = imgTitle.Get()) title->SetSprite(ui::Sprite::Load(TitleImage(language)));
  if (ui::Image* video = imgVideoReward.Get()) video->SetSprite(ui::Sprite::Load(VideoRewardImage(language)));
}

void MainView::Wire(const Handle<ui::Button>& button, void (MainView::*handler)()) {
  ui::Button* b = button.Get();
  if (!b) return;
  // Drops the listener of an earlier SetChild; otherwise one click would run the handler once for
  // every time the lobby was initialized.
  b->onClick.RemoveAllListeners();
  Handle<MainView> self(this);
  b->onClick.AddListener([self, handler] {
    if (MainView* view = self.Get()) (view->*handler)();
  });
}

void MainView::Initialize(const Options&) {
  SetChild();
  // Puts time back to normal speed in case the scene before left it paused or slowed.
  Time::SetTimeScale(1);
  AudioManager::Instance()->PlayBGM(kLobbyMusic, true);
  CheckRecord();
  Refresh();
}

// Only reports a record that does not fit the tables and corrects nothing. With a table of 60
// stages, results for 60 pass and results for 61 are logged. Log::Once has a fixed key for each
// case, so repeated visits to the lobby do not fill the log.
void MainView::CheckRecord() {
  MainManager* main = MainManager::Instance();
  const int car = main->GetCarIndex();
  if (!main->GetHaveACar(car))
    Log::Once("MainView.carIndex", "MainView: the record's current car " + std::to_string(car) +
                                       " is not an owned car of the car table; the garage shows the first car");
  const size_t played = main->GetUserInfo().starList.size();
  if (played > static_cast<size_t>(main->GetTableStageCount()))
    Log::Once("MainView.starList", "MainView: the record has results for " + std::to_string(played) +
                                       " stages, the stage table only " + std::to_string(main->GetTableStageCount()));
}

// Redraws from MainManager's present values. On the first call of an app run isFirstMainView is
// true, so _openingWaits is set, the panel is shown, the flag is cleared and the title starts to
// slide. A second call, say for a finished ad, finds isFirstMainView false but _openingWaits still
// true: the panel stays and the slide is not started again.
void MainView::Refresh() {
  MainManager* main = MainManager::Instance();
  const bool ready = main->GetReadyVideoAds();
  if (ui::Button* video = btnVideoReward.Get()) video->SetInteractable(ready);
  ShowObject(effAd, ready);
  ShowObject(imgAdOff, !ready);
  SetText(lblGold, main->GetUserGold());
  SetText(lblStar, main->GetTotalStar());
  // An opening on screen waits for a start button: a redraw on an ad or a purchase keeps it.
  if (main->isFirstMainView) _openingWaits = true;
  // The panel is made active before ShowOpening animates the title inside it.
  ShowWidget(imgOpening, _openingWaits);
  if (main->isFirstMainView) {
    main->isFirstMainView = false;
    ShowOpening();
  }
  ShowWidget(btnGameCenter, true);
  ShowWidget(btnShare, true);
  ShowWidget(btnExit, false);
}

// Slides the title in from x = 1200 to 0 at its own height within one second, with both start
// buttons hidden until it arrives. Does nothing without a title or while the title is already
// moving, as a second start would take its position in mid-slide.
void MainView::ShowOpening() {
  ui::Image* title = imgTitle.Get();
  if (!title || Tween::IsTweening(&title->transform())) return;
  AudioManager::Instance()->PlaySFX(kOpeningSound);
  ShowWidget(btnStart, false);
  ShowWidget(btnStart2, false);
  // Made fully transparent while hidden, so that ShowStartButtons can fade it in from 0 to 1.
  if (ui::Button* start = btnStart.Get())
    if (auto* image = start->gameObject().GetComponent<ui::Image>()) image->SetColor(Vec4(1, 1, 1, 0));
  Transform& t = title->transform();
  const Vec3 at = t.localPosition();
  t.SetLocalPosition(Vec3(kTitleStartX, at.y, 0));
  Handle<MainView> self(this);
  // InOutBack swings a little beyond both ends, so the title passes 0 before it settles there.
  Tween::LocalMove(t, Vec3(0, at.y, 0), kTitleSlideSeconds).SetEase(Ease::InOutBack).SetUpdate(true).OnComplete([self] {
    if (MainView* view = self.Get()) view->ShowStartButtons();
  });
}

// Called when the title has arrived. Both buttons take clicks at once, although the picture of
// btnStart needs two more seconds to appear fully.
void MainView::ShowStartButtons() {
  if (ui::Button* start = btnStart.Get()) {
    start->gameObject().SetActive(true);
    start->SetInteractable(true);
    if (auto* image = start->gameObject().GetComponent<ui::Image>())
      Tween::Fade(*image, 1.f, kStartFadeSeconds).SetEase(Ease::OutExpo).SetUpdate(true);
  }
  if (ui::Button* start2 = btnStart2.Get()) {
    start2->gameObject().SetActive(true);
    start2->SetInteractable(true);
  }
}

void MainView::Refresh_ItemList() {
  if (ScrollList_Stage* list = scrollList.Get()) {
    list->DiscardItems();
    list->Refresh();
  }
}

void MainView::BackKeyAction() {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  if (MainManager::Instance()->isFirstMainView) return;
  OpenScreen("ExitGamePopup");
}

// Handlers must stop when this returns false. An empty handle loses only the press animation: the
// sound still plays and the press counts.
bool MainView::Press(const Handle<ui::Button>& button) {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return false;
  if (ui::Button* b = button.Get()) MyUtils::PlayClickAction(&b->transform());
  MyUtils::PlayClickSound(kClickSound);
  return true;
}

void MainView::OpenScreen(const std::string& viewName, const Options& options) {
  if (UIManager::Instance()->Show(viewName, options)) return;
  // A failed Show with that view already on top is no missing screen, so it is not logged as one.
  if (!UIManager::Instance()->IsTopView(viewName))
    Log::Once("MainView.missing." + viewName, "MainView: the screen " + viewName + " is not there yet");
}

// The shop gets this callback to redraw gold and stars when it is left; the handle makes it do
// nothing once the lobby is gone.
Options MainView::ShopExit() {
  Options options;
  Handle<MainView> self(this);
  options.Set("exit", LambdaFunc([self] {
                if (MainView* view = self.Get()) view->Refresh();
              }));
  return options;
}

void MainView::OnClickStart() { CloseOpening(btnStart); }

void MainView::OnClickStart2() { CloseOpening(btnStart2); }

// Fades the whole panel to alpha 0 within a second and hides it only when the fade is complete.
void MainView::CloseOpening(const Handle<ui::Button>& pressed) {
  if (!Press(pressed)) return;
  AudioManager::Instance()->PlaySFX(kStartSound);
  // Both buttons are switched off before the fade, so a second press cannot start another one;
  // OnReturnKey tests the same state on btnStart2.
  if (ui::Button* start = btnStart.Get()) start->SetInteractable(false);
  if (ui::Button* start2 = btnStart2.Get()) start2->SetInteractable(false);
  ui::CanvasGroup* group = imgOpening.Get();
  if (!group) return;
  Handle<ui::CanvasGroup> opening(group);
  Handle<MainView> self(this);
  Tween::To<float>([opening] { return opening ? opening->alpha : 0.f; },
                   [opening](const float& a) {
                     if (ui::CanvasGroup* g = opening.Get()) g->alpha = a;
                   },
                   0.f, kOpeningFadeSeconds)
      .SetUpdate(true)
      .SetTarget(group)
      .OnComplete([self] {
        if (MainView* view = self.Get()) {
          // Cleared before Refresh, which would otherwise show the panel again.
          view->_openingWaits = false;
          view->Refresh();
        }
      });
}

// Asks for a video worth 30 gold and redraws at once, in case readiness has changed. The reward
// itself arrives later as a bridge answer, and FollowBridge redraws for it.
void MainView::OnClickVideoReward() {
  if (!Press(btnVideoReward)) return;
  MainManager::Instance()->ShowVideoAds(ADREWARDTYPE::GOLD, kVideoGold, 0);
  Refresh();
}

void MainView::OnClickGold() {
  if (!Press(btnGold)) return;
  Options options = ShopExit();
  options.Set("isGold", true);
  OpenScreen("ShopPopup", options);
}

// Opens the same popup as the gold button, but with "isItem" and the current car in place of
// "isGold".
void MainView::OnClickGarage() {
  if (!Press(btnGarage)) return;
  Options options = ShopExit();
  options.Set("isItem", true).Set("garageIndex", MainManager::Instance()->GetCarIndex());
  OpenScreen("ShopPopup", options);
}

void MainView::OnClickGameCenter() {
  if (Press(btnGameCenter)) OpenScreen("GameCenterPopup");
}

void MainView::OnClickOption() {
  if (Press(btnOption)) OpenScreen("GameOptionPopup");
}

void MainView::OnClickAchieve() {
  if (Press(btnAchieve)) AdaptManager::Instance()->SendAchivements();
}

void MainView::OnClickLeader() {
  if (Press(btnLeader)) AdaptManager::Instance()->SendLeaderboards();
}

void MainView::OnClickShare() {
  if (Press(btnShare)) AdaptManager::Instance()->SendShare();
}

void MainView::OnClickMore() {
  if (!Press(btnMore)) return;
  if (MoreManager::Instance()->isMoreViewOk())
    SceneLoader::Instance()->SceneLoad(ScenePaths::MoreScene, 0, GameMode::GM_STAGE, false);
  else
    AdaptManager::Instance()->SendMoreGame();
}

// Refresh keeps this button hidden; the back key opens the same popup.
void MainView::OnClickExit() {
  if (Press(btnExit)) OpenScreen("ExitGamePopup");
}

void MainView::OnClickChallenger() {
  if (Press(btnChallenge))
    SceneLoader::Instance()->SceneLoad(GameScene::GetScenePath(), 0, GameMode::GM_CHALLENGE, false);
}

void MainView::OnClickMultir() {
  if (Press(btnMulti)) AdaptManager::Instance()->SendMultiplay();
}

void MainView::Update() {
  if (Input::GetKeyDown(KeyCode::Return)) OnReturnKey();
  if (MetaInfo::debugRecord) ReadDebugKeys();
  if (Input::GetKeyDown(KeyCode::Q)) {
    const std::string id = UUID::M_Create_UUID();
    Log::Info("Create UUID : {}", id);
    // In the usual 36-character form the last group starts after 8 + 4 + 4 + 4 digits and four
    // hyphens, at index 24, and has 12 digits. A shorter id is logged whole.
    Log::Info("Create uuid : {}", id.size() >= 36 ? id.substr(24, 12) : id);
  }
}

// While the opening panel is active, Return can only press btnStart2, and only once that is shown
// and clickable. It never falls through to a stage, so one key press cannot close the panel and
// start a stage together.
void MainView::OnReturnKey() {
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  ui::CanvasGroup* opening = imgOpening.Get();
  if (opening && opening->gameObject().activeSelf()) {
    if (btnStart2 && btnStart2->gameObject().activeSelf() && btnStart2->interactable()) OnClickStart2();
    return;
  }
  MainManager* main = MainManager::Instance();
  // The stage after the last one played, held to the table's end: 12 played of 60 gives 13, and 60
  // of 60 gives 60 again. An empty table gives 0, which the next line turns away because stages
  // count from 1.
  const int next = std::min(main->GetPlayedStageCount() + 1, main->GetTableStageCount());
  if (next < 1) return;
  MyUtils::PlayClickSound(kClickSound);
  ScrollItem_Stage::StartStage(next);
}

void MainView::ReadDebugKeys() {
  for (int digit = 0; digit <= 9; ++digit) {
    // The digit keys are reached by adding to Alpha0, so their key codes must follow one another
    // from 0 to 9.
    if (!Input::GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit))) continue;
    MetaInfo::multiGhostIndex = digit;
    Log::Info("Ghost Data : {}", digit);
  }
}

}  // namespace holm
