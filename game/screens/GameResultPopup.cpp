/*
 * Shows how a run ended, counts up the gold and leads on to the next step. Initialize reads the
 * options into fields, and the mode and result choose one of four layouts. Each layout sets its
 * panels through ShowPanels and then fills in texts and starts tweens. Later events, such as a
 * ready or watched video or a lost opponent, arrive through the followers and redraw only the part
 * they concern. Button handlers start with Press, and those that leave the screen finish with
 * CloseWith.
 */
#include "game/screens/GameResultPopup.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/data/LANGUAGE.h"
#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "game/screens/ScrollItem_Car.h"
#include "game/services/AdaptManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/MyUtils.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

constexpr const char* kConfirmSound = "Sounds/SFX/GU1";
constexpr const char* kCancelSound = "Sounds/SFX/GU2";
constexpr const char* kWinSound = "Sounds/SFX/GU4";
constexpr const char* kLoseSound = "Sounds/SFX/GU5";
constexpr const char* kStarSound = "Sounds/SFX/GU6";
constexpr const char* kDrivingSound = "Sounds/SFX/GS5";

// A wrong path gives a warning and null. The SetActive helpers skip empty handles, so a missing
// child costs its own display and not the whole screen.
GameObject* ObjectAt(Transform& root, const std::string& path) {
  Transform* child = root.Find(path);
  if (!child) Log::Warn("GameResultPopup: no child {}", path);
  return child ? &child->gameObject() : nullptr;
}

void SetActive(const Handle<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

// Serves handles to components by switching the object they sit on. For a Handle<GameObject> the
// plain overload above is the better match and is chosen.
template <typename T>
void SetActive(const Handle<T>& component, bool active) {
  if (T* c = component.Get()) c->gameObject().SetActive(active);
}

void SetText(const Handle<ui::Text>& label, const std::string& text) {
  if (ui::Text* l = label.Get()) l->SetText(text);
}

void SetAlpha(ui::Graphic& graphic, float alpha) {
  // Colour is read and written whole, so the tint stays and only the alpha changes.
  Vec4 color = graphic.color();
  color.a = alpha;
  graphic.SetColor(color);
}

// A nation without a flag picture (the computer's ghost has none) shows no flag, not a placeholder.
void ShowFlag(const Handle<ui::Image>& image, const std::string& nation) {
  ui::Image* flag = image.Get();
  if (!flag) return;
  std::shared_ptr<ui::Sprite> sprite = nation.empty() ? nullptr : ui::Sprite::Load("Sprites/flag/" + nation);
  if (sprite && sprite->placeholder) sprite = nullptr;
  flag->SetSprite(sprite);
  flag->gameObject().SetActive(sprite != nullptr);
}

// A language outside the list shows the English pictures.
std::string LanguageSuffix(int language) {
  const auto& codes = MetaInfo::languageStrList;
  // The range is tested before the list is read: -1, or a number equal to the size of the list,
  // falls back to the English entry.
  const bool known = language >= 0 && language < static_cast<int>(codes.size());
  return codes[static_cast<size_t>(known ? language : static_cast<int>(LANGUAGE::EN))];
}

std::string Added(int amount) { return "+" + std::to_string(amount); }

// The last stage there is to go on to: the table's, as far as the game has stage numbers.
int LastStage() {
  return MainManager::HasInstance() ? MainManager::Instance()->GetTableStageCount() : MetaInfo::stageCount;
}

// A plain value counted from `from` to `to`, each step handed to `show` as a whole number.
Tweener CountTween(int from, int to, float seconds, std::function<void(int)> show) {
  // Shared by the getter and the setter, so the counted value lives as long as the tween that
  // holds them, after this function has returned.
  auto value = std::make_shared<float>(static_cast<float>(from));
  return Tween::To<float>([value] { return *value; },
                          [value, show](const float& v) {
                            *value = v;
                            // Rounded to the nearest whole number, so 24.6 shows as 25 and a float
                            // just below the target still shows the target.
                            show(static_cast<int>(std::lround(v)));
                          },
                          static_cast<float>(to), seconds)
      .SetEase(Ease::Linear);
}

}  // namespace

void GameResultPopup::SetChild() {
  Transform& root = transform();
  pnlRewardBtn = ObjectAt(root, "pnlRewardBtn");
  imgGoldObject = ObjectAt(root, "imgGold");
  lblGold = FindChildComponent<ui::Text>(&root, "imgGold/lblGold");
  pnlAddGold = ObjectAt(root, "imgGold/pnlAddGold");
  lblAddGold = FindChildComponent<ui::Text>(&root, "imgGold/pnlAddGold/lblAddGold");
  pnlStage = ObjectAt(root, "pnlStage");
  btnShare = FindChildComponent<ui::Button>(&root, "pnlStage/btnShare");
  lblStageNum = FindChildComponent<ui::Text>(&root, "pnlStage/imgStageZone/lblStageNum");
  pnlStar = ObjectAt(root, "pnlStage/pnlStar");
  // The objects are numbered from 1 and the array from 0: effStar[0] is the child effStar1.
  for (int i = 0; i < kStarCount; ++i)
    effStar[i] = FindChildComponent<ui::Image>(&root, "pnlStage/pnlStar/effStar" + std::to_string(i + 1));
  pnlStage_Win = ObjectAt(root, "pnlStage/pnlStage_Win");
  pnlStage_Lose = ObjectAt(root, "pnlStage/pnlStage_Lose");
  lblRemainTime = FindChildComponent<ui::Text>(&root, "pnlStage/lblRemainTime");
  pnlChallenge = ObjectAt(root, "pnlChallenge");
  lblChallenge = FindChildComponent<ui::Text>(&root, "pnlChallenge/lblChallenge");
  pnlChallenge_Lose = ObjectAt(root, "pnlChallenge_Lose");
  pnlMulti = ObjectAt(root, "pnlMulti");
  imgFlag1 = FindChildComponent<ui::Image>(&root, "pnlMulti/imgPanel1/imgFlag1");
  lblName1 = FindChildComponent<ui::Text>(&root, "pnlMulti/imgPanel1/lblName1");
  imgFlag2 = FindChildComponent<ui::Image>(&root, "pnlMulti/imgPanel2/imgFlag2");
  lblName2 = FindChildComponent<ui::Text>(&root, "pnlMulti/imgPanel2/lblName2");
  btnExit = FindChildComponent<ui::Button>(&root, "pnlBtns/btnExit");
  btnRetry = FindChildComponent<ui::Button>(&root, "pnlBtns/btnRetry");
  btnContinue = FindChildComponent<ui::Button>(&root, "pnlBtns/btnContinue");
  lblContinue = FindChildComponent<ui::Text>(&root, "pnlBtns/btnContinue/lblContinue");
  lblReason = FindChildComponent<ui::Text>(&root, "pnlStage/pnlStage_Lose/lblReason");
  btnNext = FindChildComponent<ui::Button>(&root, "pnlBtns/btnNext");
  ptcAddGold = ObjectAt(root, "ptcAddGold");
  btnVideoReward = FindChildComponent<ui::Button>(&root, "pnlRewardBtn/btnVideoReward");
  btnVideoReward_Continue = FindChildComponent<ui::Button>(&root, "pnlRewardBtn/btnVideoReward_Continue");
  scrollList_Car = FindChildComponent<ScrollList_Car>(&root, "pnlStage/scrollList_Car");
  WireButton(btnExit.Get(), &GameResultPopup::OnClickExit);
  WireButton(btnRetry.Get(), &GameResultPopup::OnClickRetry);
  WireButton(btnContinue.Get(), &GameResultPopup::OnClickContinue);
  WireButton(btnNext.Get(), &GameResultPopup::OnClickNext);
  WireButton(btnShare.Get(), &GameResultPopup::OnClickShare);
  WireButton(btnVideoReward.Get(), &GameResultPopup::OnClickVideoReward);
  WireButton(btnVideoReward_Continue.Get(), &GameResultPopup::OnClickVideoRewardContinue);
  // Has to follow the lookups above, since it puts the pictures on the two video buttons found
  // there.
  SetVideoImages();
  FollowBridge();
}

std::string GameResultPopup::VideoRewardImage(int language) {
  return std::string("Sprites_2/04_language/ad_reward/result/result_bt_adreward_") + LanguageSuffix(language);
}

std::string GameResultPopup::VideoContinueImage(int language) {
  return std::string("Sprites_2/04_language/ad_reward/continue_ad/continue_ad_") + LanguageSuffix(language);
}

// Both video buttons carry their words inside the picture, so the picture itself is chosen by
// language. Without a MainManager the English one is used.
void GameResultPopup::SetVideoImages() {
  const int language =
      MainManager::HasInstance() ? static_cast<int>(MainManager::Instance()->language) : static_cast<int>(LANGUAGE::EN);
  if (ui::Button* video = btnVideoReward.Get())
    if (auto* image = video->gameObject().GetComponent<ui::Image>())
      image->SetSprite(ui::Sprite::Load(VideoRewardImage(language)));
  if (ui::Button* video = btnVideoReward_Continue.Get())
    if (auto* image = video->gameObject().GetComponent<ui::Image>())
      image->SetSprite(ui::Sprite::Load(VideoContinueImage(language)));
}

void GameResultPopup::FollowBridge() {
  // SetChild runs on each Initialize, and this keeps the events from being followed twice, which
  // would handle one reward two times.
  if (!_followers.empty()) return;
  Handle<GameResultPopup> self(this);
  _followers.Follow(RECVTYPE::ADS_READY, [self](int, const std::vector<std::string>&) {
    if (GameResultPopup* popup = self.Get()) {
      // Puts the player's current total on the label at once, which also ends a count that is
      // still running.
      popup->Refresh_Gold(MainManager::Instance()->GetUserGold(), true);
      popup->Refresh_RewardBtns();
    }
  });
  _followers.Follow(RECVTYPE::ADS_REWARD, [self](int, const std::vector<std::string>&) {
    if (GameResultPopup* popup = self.Get()) popup->OnAdsReward();
  });
  for (RECVTYPE disconnect : {RECVTYPE::GAME_SELFDISCONNECT, RECVTYPE::GAME_ENEMYDISCONNECT})
    _followers.Follow(disconnect, [self](int, const std::vector<std::string>&) {
      GameResultPopup* popup = self.Get();
      // The disconnect matters only for the rematch button, so nothing but that button is
      // refreshed, and only while this screen is on top.
      if (popup && UIManager::Instance()->IsTopView(GetViewName())) popup->Refresh_Multi();
    });
}

// Value 0 of the reward tells what the video was watched for. A continue closes the screen and
// goes back to the run; another type stays here and shows the new gold total.
void GameResultPopup::OnAdsReward() {
  MainManager* main = MainManager::Instance();
  if (main->GetAdRewardValue(0) == static_cast<int>(ADREWARDTYPE::CONTINUE)) return RunAdsContinue();
  Refresh_Gold(main->GetUserGold(), true);
  Refresh_RewardBtns();
}

// Replaces the old listeners, as SetChild may wire the same buttons again. The handle keeps a late
// click from reaching a popup that is gone.
void GameResultPopup::WireButton(ui::Button* button, void (GameResultPopup::*handler)()) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  Handle<GameResultPopup> self(this);
  button->onClick.AddListener([self, handler] {
    if (GameResultPopup* popup = self.Get()) (popup->*handler)();
  });
}

// Each field is its own default, so an option that is left out keeps the value the popup already
// had. On a second showing that is the value of the first one.
void GameResultPopup::ReadOptions(const Options& options) {
  _mode = options.Get<GameMode>("mode", _mode);
  _stageNum = options.Get<int>("stageNum", _stageNum);
  _win = options.Get<bool>("win", _win);
  _gold = options.Get<int>("gold", _gold);
  _gold2 = options.Get<int>("gold2", _gold2);
  // Star counts are held between 0 and kStarCount, so a negative number shows no stars and a
  // larger one shows the full row.
  _star = std::clamp(options.Get<int>("star", _star), 0, kStarCount);
  _star2 = std::clamp(options.Get<int>("star2", _star2), 0, kStarCount);
  _prevLevel = options.Get<float>("prevLevel", _prevLevel);
  _time = options.Get<int>("time", _time);
  _continue = options.Get<int>("continue", _continue);
  _reason = options.Get<std::string>("reason", _reason);
  _isRealMulti = options.Get<bool>("isRealMulti", _isRealMulti);
  _name1 = options.Get<std::string>("name1", _name1);
  _nation1 = options.Get<std::string>("nation1", _nation1);
  _name2 = options.Get<std::string>("name2", _name2);
  _nation2 = options.Get<std::string>("nation2", _nation2);
  _isAdsRewardContinueOpen = options.Get<bool>("isAdsRewardContinueOpen", _isAdsRewardContinueOpen);
  // Callbacks follow the same rule: a slot is written only if its key was given. Each pair holds
  // the key and the address of the field to fill.
  for (auto [key, slot] : {std::pair{"exit", &_exit}, std::pair{"retry", &_retry}, std::pair{"next", &_next},
                           std::pair{"adsContinue", &_adsContinue}})
    if (options.Has(key)) *slot = options.Get<LambdaFunc>(key);
}

void GameResultPopup::Initialize(const Options& options) {
  SetChild();
  // Read before the layout is chosen, since the choice and everything the layouts show come from
  // these fields.
  ReadOptions(options);
  AudioManager::Instance()->StopSFX(kDrivingSound);
  // ShowPanels has no entry for this panel, so it stays hidden in all four layouts.
  SetActive(pnlStage_Win, false);
  if (_mode == GameMode::GM_MULTI)
    LayoutMulti();
  else if (_mode == GameMode::GM_CHALLENGE)
    LayoutChallenge();
  else if (_win)
    LayoutStageClear();
  else
    LayoutStageFailure();
  // Comes last because a layout may have started star tweens, and the reward panel has to stay
  // hidden while they play.
  Refresh_RewardBtns();
}

void GameResultPopup::ShowPanels(const Panels& panels) {
  SetActive(imgGoldObject, panels.gold);
  SetActive(pnlAddGold, panels.addGold);
  SetActive(pnlStage, panels.stage);
  SetActive(pnlStar, panels.stars);
  SetActive(pnlStage_Lose, panels.stageLose);
  SetActive(pnlChallenge, panels.challenge);
  SetActive(pnlChallenge_Lose, panels.challengeLose);
  SetActive(pnlMulti, panels.multi);
  SetActive(btnNext, panels.next);
  SetActive(btnContinue, panels.continueButton);
  SetActive(btnRetry, true);
  // Tests whether a value was given, not what it is: true shows the car list, false hides it, and
  // nullopt leaves it as it was.
  if (panels.cars) SetActive(scrollList_Car, *panels.cars);
  AudioManager::Instance()->PlaySFX(panels.sound);
}

void GameResultPopup::LayoutStageClear() {
  ShowPanels({.gold = true,
              .addGold = true,
              .stage = true,
              .stars = true,
              .next = _stageNum < LastStage(),
              .sound = kWinSound,
              .cars = true});
  // First the old total, then the gain, because the count starts from the number on the label.
  // With _gold 500 and _gold2 650 the label is set to 500 and then climbs by 150 to 650.
  Refresh_Gold(_gold, true);
  Refresh_Gold(_gold2 - _gold, false);
  LayoutStageCommon();
}

void GameResultPopup::LayoutStageFailure() {
  ShowPanels({.gold = true,
              .stage = true,
              .stageLose = true,
              .continueButton = _continue != 0,
              .sound = kLoseSound,
              .cars = false});
  SetText(lblContinue, std::to_string(_continue));
  SetText(lblReason, _reason);
  // A failed stage adds nothing here, so the current total is shown at once and no count is
  // started.
  Refresh_Gold(MainManager::HasInstance() ? MainManager::Instance()->GetUserGold() : _gold, true);
  LayoutStageCommon();
}

void GameResultPopup::LayoutStageCommon() {
  ShowStars();
  Refresh_Scroll();
  SetText(lblStageNum, "STAGE " + std::to_string(_stageNum));
  SetActive(lblRemainTime, false);
}

void GameResultPopup::Refresh_Scroll() {
  ScrollList_Car* list = scrollList_Car.Get();
  if (!list || !MainManager::HasInstance()) return;
  list->Refresh();
  Handle<ScrollList_Car> cars(list);
  const float prevLevel = _prevLevel;
  // Centring is put off with a delay of 0 instead of following Refresh directly. By the time it
  // runs the list may be gone, so the handle is asked again, and prevLevel is a copy, so this
  // popup is not needed.
  DelayedExecutor(0, "Refresh_Scroll", [cars, prevLevel] {
    ScrollList_Car* shown = cars.Get();
    if (!shown) return;
    shown->SetCenterIndex(MainManager::Instance()->GetCarIndex());
    // -1 stands for no earlier level: the car is centred but its level is not animated.
    if (prevLevel == -1) return;
    // The centre item can be asked for only after SetCenterIndex has put the player's car in the
    // centre.
    if (ScrollItem_Car* item = shown->GetCenterItem()) item->SetAnimation(prevLevel);
  });
}

void GameResultPopup::LayoutChallenge() {
  ShowPanels({.gold = true,
              .addGold = true,
              .challenge = _win,
              .challengeLose = !_win,
              .sound = kWinSound,
              .cars = std::nullopt});
  SetText(lblChallenge, "0");
  // Must come before the count: the immediate form kills _challengeTween and sets the challenge
  // label back to 0.
  Refresh_Gold(_gold, true);
  CountChallengeReward();
}

void GameResultPopup::LayoutMulti() {
  ShowPanels({.multi = true, .sound = _win ? kWinSound : kLoseSound, .cars = std::nullopt});
  SetPlayerPanels();
  Refresh_Multi();
}

// Counts in two parts. With _gold 200 and _gold2 260 the challenge label goes from 0 to 60, and
// when it is done the callback starts the gold count from 200 to 260.
void GameResultPopup::CountChallengeReward() {
  const int reward = _gold2 - _gold;
  Handle<ui::Text> label = lblChallenge;
  Handle<GameResultPopup> self(this);
  _challengeTween = Tween::NewSequence();
  _challengeTween.Append(
      CountTween(0, reward, kChallengeCountSeconds, [label](int v) { SetText(label, std::to_string(v)); }));
  _challengeTween.AppendCallback([self, reward] {
    if (GameResultPopup* popup = self.Get()) popup->CountAddedGold(reward);
  });
  _challengeTween.SetUpdate(true);
}

void GameResultPopup::SetPlayerPanels() {
  // Panel 1 is the winner's.
  const std::string& winnerName = _win ? _name1 : _name2;
  // Name and nation are swapped by the same test, so a flag stays with its player. After a loss,
  // player 2 is in panel 1.
  const std::string& winnerNation = _win ? _nation1 : _nation2;
  const std::string& loserName = _win ? _name2 : _name1;
  const std::string& loserNation = _win ? _nation2 : _nation1;
  SetText(lblName1, winnerName);
  SetText(lblName2, loserName);
  ShowFlag(imgFlag1, winnerNation);
  ShowFlag(imgFlag2, loserNation);
}

// The number means two things: with isImmidiatly it is the total to show, without it the amount to
// add to the total already on the label.
void GameResultPopup::Refresh_Gold(int gold, bool isImmidiatly) {
  if (isImmidiatly) {
    // Both tweens are stopped before the texts are set, or their next step would write over them.
    _goldTween.Kill();
    _challengeTween.Kill();
    SetText(lblGold, std::to_string(gold));
    SetText(lblAddGold, "");
    if (_mode == GameMode::GM_CHALLENGE) SetText(lblChallenge, "0");
    return;
  }
  CountAddedGold(gold);
}

void GameResultPopup::CountAddedGold(int added) {
  ui::Text* goldLabel = lblGold.Get();
  ui::Text* addLabel = lblAddGold.Get();
  if (!goldLabel || !addLabel) return;
  if (_goldTween.IsPlaying()) _goldTween.Kill();
  // The starting point is read back from the label, so the label must already hold the old total
  // as a plain number.
  const int start = std::atoi(goldLabel->text().c_str());
  // The small label shows the whole gain of the run, worked out from the fields; `added` drives
  // only the total.
  const int reward = _gold2 - _gold;
  ShowAddGoldEffect(0);
  goldLabel->transform().SetLocalScale(Vec3(kGoldPunchScale));
  SetAlpha(*addLabel, 1);
  Handle<ui::Text> gold = lblGold, add = lblAddGold;
  Handle<GameResultPopup> self(this);
  // First the gain counts up from +0. After kCountSeconds the total starts to climb, and in the
  // same moment the enlarged label begins to shrink to normal size and the gain begins to fade
  // out.
  _goldTween = Tween::NewSequence();
  _goldTween.Append(CountTween(0, reward, kCountSeconds, [add](int v) { SetText(add, Added(v)); }));
  _goldTween.AppendCallback([self, add, reward] {
    // Writes the exact gain when its count ends, before the second effect is switched on.
    SetText(add, Added(reward));
    if (GameResultPopup* popup = self.Get()) popup->ShowAddGoldEffect(1);
  });
  _goldTween.Append(
      CountTween(start, start + added, kCountSeconds, [gold](int v) { SetText(gold, std::to_string(v)); }));
  _goldTween.Join(Tween::Scale(goldLabel->transform(), 1.f, kCountSeconds));
  _goldTween.Insert(kCountSeconds, Tween::Fade(*addLabel, 0.f, kAddGoldFadeSeconds));
  _goldTween.SetUpdate(true);
}

void GameResultPopup::ShowAddGoldEffect(int child) {
  GameObject* holder = ptcAddGold.Get();
  // Child `child` exists only if there are more than `child` children, so a missing effect is
  // passed over. With one child, index 1 does nothing.
  if (!holder || holder->transform().childCount() <= child) return;
  holder->transform().GetChild(child)->gameObject().SetActive(true);
}

// _star is the count before this run and _star2 the count now. With 1 and 3, star 0 is simply
// shown while stars 1 and 2 fly in; with equal counts nothing moves.
void GameResultPopup::ShowStars() {
  for (int i = 0; i < kStarCount; ++i) {
    _starSequences[i].Kill();
    ui::Image* star = effStar[i].Get();
    if (!star) continue;
    // Size and alpha are put back to rest before anything else, because a tween killed halfway
    // leaves them in between and AnimateStar takes what it finds as the resting state.
    star->transform().SetLocalScale(Vec3(1));
    SetAlpha(*star, 1);
    star->gameObject().SetActive(i < _star2);
    if (i >= _star && i < _star2) AnimateStar(i);
  }
}

// Expects a star image that exists, which ShowStars has checked. The star starts larger and more
// transparent than at rest, then shrinks and fades in to the resting values read here.
void GameResultPopup::AnimateStar(int index) {
  ui::Image* star = effStar[index].Get();
  Transform& starTransform = star->transform();
  const Vec3 restScale = starTransform.localScale();
  const float restAlpha = star->color().a;
  starTransform.SetLocalScale(restScale + Vec3(kStarGrowth));
  // From a resting alpha of 1 this gives 0, so the star starts invisible; the maximum keeps a
  // lower alpha from going below 0.
  SetAlpha(*star, std::max(restAlpha - 1, 0.f));
  // The wait grows with the star's place in the row, so several new stars land one after another.
  const float pause = kStarFirstPause + kStarPauseStep * index;
  Handle<GameResultPopup> self(this);
  Sequence& sequence = _starSequences[index];
  sequence = Tween::NewSequence();
  sequence.AppendInterval(pause);
  sequence.Append(Tween::Fade(*star, restAlpha, kStarFadeSeconds));
  sequence.Join(Tween::Scale(starTransform, restScale, kStarLandSeconds).SetEase(Ease::Linear));
  // Placed at the end of the shrinking, so the sound falls together with the landing even if the
  // fade takes longer.
  sequence.InsertCallback(pause + kStarLandSeconds, [self] {
    AudioManager::Instance()->PlaySFX(kStarSound);
    if (GameResultPopup* popup = self.Get()) popup->Refresh_RewardBtns();
  });
  // A landing star still fading in keeps the panel hidden; the last one to finish shows it.
  sequence.OnComplete([self] {
    if (GameResultPopup* popup = self.Get()) popup->Refresh_RewardBtns();
  });
  sequence.SetUpdate(true);
}

bool GameResultPopup::isStarAnimating() const {
  for (const Sequence& sequence : _starSequences)
    if (sequence.IsPlaying()) return true;
  return false;
}

// A two-player result has no reward panel. Otherwise one of the two video buttons is shown, by
// _isAdsRewardContinueOpen, and both are usable only while a video is ready. It can be called at
// any time, as it works the state out anew.
void GameResultPopup::Refresh_RewardBtns() {
  if (_mode == GameMode::GM_MULTI) return SetActive(pnlRewardBtn, false);
  SetActive(pnlRewardBtn, !isStarAnimating());
  SetActive(btnVideoReward, !_isAdsRewardContinueOpen);
  SetActive(btnVideoReward_Continue, _isAdsRewardContinueOpen);
  const bool ready = MainManager::HasInstance() && MainManager::Instance()->GetReadyVideoAds();
  for (ui::Button* video : {btnVideoReward.Get(), btnVideoReward_Continue.Get()})
    if (video) video->SetInteractable(ready);
}

// A rematch can be asked for once, of a real opponent who is still connected. Without a
// MainManager only _isRealMulti decides.
void GameResultPopup::Refresh_Multi() {
  ui::Button* retry = btnRetry.Get();
  if (!retry || _mode != GameMode::GM_MULTI) return;
  const MainManager* main = MainManager::HasInstance() ? MainManager::Instance() : nullptr;
  const bool asked = main && main->multiMyRematch;
  const bool opponentGone = main && main->multiEnemyDisconnect;
  retry->SetInteractable(_isRealMulti && !asked && !opponentGone);
}

void GameResultPopup::RunAdsContinue() {
  if (CanAct()) CloseWith(_adsContinue);
}

bool GameResultPopup::CanAct() { return UIManager::Instance()->IsTopView(GetViewName()) && !lockButton(); }

// The gate for the button handlers: false means the click must be ignored, and nothing was played.
// On true the press animation and sound have already started. A null button loses only the
// animation.
bool GameResultPopup::Press(ui::Button* button, const char* sound) {
  if (!CanAct()) return false;
  if (button) MyUtils::PlayClickAction(&button->transform());
  MyUtils::PlayClickSound(sound);
  return true;
}

void GameResultPopup::CloseWith(const LambdaFunc& callback) {
  // A copy: the callback may show this screen again with new options.
  LambdaFunc action = callback;
  // Hidden before the callback runs. The other way round, a callback that shows this screen again
  // would have it hidden at once.
  UIManager::Instance()->Hide(GetViewName());
  if (action) action();
}

void GameResultPopup::OnClickExit() {
  if (!Press(btnExit.Get(), kCancelSound)) return;
  // Sent while the screen is still open, before the exit callback takes over.
  if (_mode == GameMode::GM_MULTI) AdaptManager::Instance()->SendGameExit();
  CloseWith(_exit);
}

void GameResultPopup::OnClickRetry() {
  if (!Press(btnRetry.Get(), kConfirmSound)) return;
  // Outside two-player games a retry simply leaves. In a two-player game the screen stays open,
  // because the rematch depends on the opponent as well.
  if (_mode != GameMode::GM_MULTI) {
    CloseWith(_retry);
    return;
  }
  MainManager* main = MainManager::Instance();
  // Set before Refresh_Multi, which reads it to switch the retry button off, so the request cannot
  // be sent twice by tapping again.
  main->multiMyRematch = true;
  Refresh_Multi();
  AdaptManager::Instance()->SendGameRematch();
  // The start is sent only if the opponent has already asked: whoever asks first sends just the
  // request, and the second sends the request and then the start.
  if (main->multiEnemyRematch) AdaptManager::Instance()->SendGameStartRematch();
}

void GameResultPopup::OnClickNext() {
  if (Press(btnNext.Get(), kConfirmSound)) CloseWith(_next);
}

void GameResultPopup::OnClickContinue() {
  // Runs the same callback as OnClickNext. The two buttons belong to different layouts, next to a
  // cleared stage and continue to a failed one.
  if (Press(btnContinue.Get(), kConfirmSound)) CloseWith(_next);
}

void GameResultPopup::OnClickVideoReward() {
  if (Press(btnVideoReward.Get(), kConfirmSound)) ShowVideo(ADREWARDTYPE::GOLD);
}

void GameResultPopup::OnClickVideoRewardContinue() {
  if (Press(btnVideoReward_Continue.Get(), kConfirmSound)) ShowVideo(ADREWARDTYPE::CONTINUE);
}

// Used for both kinds of video, which OnAdsReward later tells apart by type. The buttons are
// refreshed straight after the request, since the video may no longer be ready.
void GameResultPopup::ShowVideo(ADREWARDTYPE type) {
  MainManager::Instance()->ShowVideoAds(type, kVideoGold, 0);
  Refresh_RewardBtns();
}

void GameResultPopup::OnClickShare() {
  if (Press(btnShare.Get(), kConfirmSound)) AdaptManager::Instance()->SendShare();
}

void GameResultPopup::BackKeyAction() {
  UIManager::Instance()->Hide(GetViewName());
  AudioManager::Instance()->PlaySFX(kCancelSound);
  // Called through a local copy, as in CloseWith, because the callback may show this screen again
  // and replace _exit while it runs.
  if (LambdaFunc exit = _exit) exit();
}

}  // namespace holm
