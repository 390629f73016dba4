#pragma once
// The screen at the end of a run: a stage cleared or failed, a challenge over, a match decided.
// The outcome is already saved when it opens; the screen presents it (stars landing, gold counting
// up) and hands the player's choice back through the callbacks of its options. The game stands
// still behind it, so everything here runs on real time. Hidden, not destroyed, so one instance
// serves every result of a scene; each showing re-reads only the keys it is given.
#include <array>
#include <optional>
#include <string>

#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ADREWARDTYPE.h"
#include "game/data/GameMode.h"
#include "game/screens/ScrollList_Car.h"
#include "game/services/BridgeFollowers.h"
#include "game/ui/ViewBase.h"

namespace holm {

class GameResultPopup : public ViewBase {
 public:
  static std::string GetViewName() { return "GameResultPopup"; }
  static constexpr int kStarCount = 3;
  static constexpr float kCountSeconds = 0.5f;
  static constexpr float kAddGoldFadeSeconds = 1.0f;
  static constexpr float kChallengeCountSeconds = 3.0f;
  static constexpr float kGoldPunchScale = 1.2f;
  static constexpr float kStarGrowth = 3.0f;
  static constexpr float kStarFirstPause = 0.1f;
  static constexpr float kStarPauseStep = 0.2f;
  static constexpr float kStarFadeSeconds = 0.5f;
  static constexpr float kStarLandSeconds = 0.25f;
  static constexpr int kVideoGold = 30;

  static void Describe(ComponentTypeBuilder<GameResultPopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  void Initialize(const Options& options) override;
  void BackKeyAction() override;

  // Shows `gold` at once, or (stage clear) counts the run's reward up onto the shown gold.
  void Refresh_Gold(int gold, bool isImmidiatly);
  // There is no rewarded-video provider on this platform: the video panel stays hidden.
  void Refresh_RewardBtns();
  // Rematch is offered against a real opponent who is still there, until this player asked.
  void Refresh_Multi();
  // A continue video paid out.
  void RunAdsContinue();
  // The car list, centred on the car just driven once laid out, its level bar filling up.
  void Refresh_Scroll();

  void OnClickExit();
  void OnClickRetry();
  void OnClickNext();
  void OnClickContinue();
  void OnClickShare();
  void OnClickVideoReward();
  void OnClickVideoRewardContinue();
  // The two video buttons' pictures in a language (an index of MetaInfo::languageStrList).
  static std::string VideoRewardImage(int language);
  static std::string VideoContinueImage(int language);

  bool isStarAnimating() const;

  Handle<GameObject> pnlRewardBtn, pnlAddGold, pnlStage, pnlStar, pnlStage_Win, pnlStage_Lose;
  Handle<GameObject> pnlChallenge, pnlChallenge_Lose, pnlMulti, ptcAddGold, imgGoldObject;
  Handle<ui::Text> lblGold, lblAddGold, lblStageNum, lblRemainTime, lblChallenge, lblContinue;
  // What ended a failed stage run.
  Handle<ui::Text> lblReason;
  Handle<ui::Text> lblName1, lblName2;
  Handle<ui::Image> imgFlag1, imgFlag2;
  std::array<Handle<ui::Image>, kStarCount> effStar;
  Handle<ui::Button> btnExit, btnRetry, btnContinue, btnNext, btnShare;
  Handle<ui::Button> btnVideoReward, btnVideoReward_Continue;
  Handle<ScrollList_Car> scrollList_Car;

 private:
  void ReadOptions(const Options& options);
  void SetVideoImages();
  // Redraws on the bridge's ad and reward answers while the screen exists.
  void FollowBridge();
  void OnAdsReward();
  void ShowVideo(ADREWARDTYPE type);
  void WireButton(ui::Button* button, void (GameResultPopup::*handler)());
  // What one layout shows; the rest is hidden (retry is always there).
  struct Panels {
    bool gold = false, addGold = false, stage = false, stars = false, stageLose = false;
    bool challenge = false, challengeLose = false, multi = false, next = false, continueButton = false;
    const char* sound = nullptr;
    // Only the stage layouts decide about the car list; the others leave it as it was.
    std::optional<bool> cars;
  };
  void ShowPanels(const Panels& panels);
  void LayoutStageClear();
  void LayoutStageFailure();
  void LayoutChallenge();
  void LayoutMulti();
  void LayoutStageCommon();
  void SetPlayerPanels();
  void ShowStars();
  void AnimateStar(int index);
  void CountAddedGold(int added);
  // The challenge's reward counts up on its panel first, then onto the gold.
  void CountChallengeReward();
  void ShowAddGoldEffect(int child);

  bool CanAct();
  // Press feedback and sound on the button; false when the screen does not take presses now.
  bool Press(ui::Button* button, const char* sound);
  // Hides the screen (kept for reuse), then runs the callback.
  void CloseWith(const LambdaFunc& callback);

  GameMode _mode = GameMode::GM_STAGE;
  int _stageNum = 0;
  bool _win = true;
  int _gold = 0, _gold2 = 0, _star = 0, _star2 = 0;
  float _prevLevel = -1;
  int _time = 0;
  int _continue = 0;
  std::string _reason;
  bool _isRealMulti = false;
  std::string _name1, _nation1, _name2, _nation2;
  bool _isAdsRewardContinueOpen = false;
  LambdaFunc _exit, _retry, _next, _adsContinue;

  Sequence _goldTween, _challengeTween;
  std::array<Sequence, kStarCount> _starSequences;
  BridgeFollowers _followers;
};

}  // namespace holm
