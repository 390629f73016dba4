/*
 * Shows the result screen for stage, challenge and match outcomes and checks its layout, its
 * counting and star animations, and the choice its buttons hand back. Each test builds an options
 * set, and Open adds callbacks that append their own key to a shared list. Game time is stopped in
 * the set-up, so whatever moves while a test waits must be running on real time. Tests that loop
 * over cases hide the popup between rounds, because the view is kept and shown again.
 */
#include "game/screens/GameResultPopup.h"

#include <gtest/gtest.h>

#include "game/data/MetaInfo.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"

namespace holm::screentest {
namespace {

class GameResultTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    ui = UIManager::Instance();
    // The result is always shown over a stopped game.
    Time::SetTimeScale(0);
  }
  // The options are taken by value, so adding the callbacks leaves the caller's set as it was. The
  // result is null if the view could not be shown as a GameResultPopup, which callers check before
  // using it.
  GameResultPopup* Open(Options options) {
    for (const char* key : {"exit", "retry", "next", "adsContinue"})
      options.Set(key, LambdaFunc([this, key] { calls.push_back(key); }));
    return dynamic_cast<GameResultPopup*>(ui->Show(GameResultPopup::GetViewName(), options));
  }
  // gold and star are the values before the run, gold2 and star2 those after it. With 100 and 250
  // the popup counts a reward of 150; with stars 1 and 3 it treats the second and third as new.
  static Options StageClear(int stage, int gold, int gold2, int star, int star2) {
    Options options;
    options.Set("mode", GameMode::GM_STAGE).Set("stageNum", stage).Set("win", true);
    options.Set("gold", gold).Set("gold2", gold2).Set("star", star).Set("star2", star2).Set("prevLevel", 1.5f);
    return options;
  }
  static constexpr const char* kReason = "You ran a red light!";
  // A price of 0 means that no continue is offered, and the layout test relies on this.
  static Options StageFailure(int continuePrice) {
    Options options;
    options.Set("mode", GameMode::GM_STAGE).Set("stageNum", 7).Set("win", false);
    options.Set("continue", continuePrice).Set("isAdsRewardContinueOpen", true).Set("reason", kReason);
    return options;
  }

  UIManager* ui = nullptr;
  std::vector<std::string> calls;
};

TEST_F(GameResultTest, NewStarsAboveTheBestLandOneByOneOnRealTime) {
  // One star was the old best and this run earned three, so the first is there at once and the
  // other two animate.
  GameResultPopup* popup = Open(StageClear(3, 100, 250, 1, 3));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->effStar[0] && popup->effStar[1] && popup->effStar[2]) << "the shipped template has the stars";
  auto scale = [&](int i) { return popup->effStar[i]->transform().localScale().x; };
  auto alpha = [&](int i) { return popup->effStar[i]->color().a; };
  EXPECT_TRUE(Shown(popup->pnlStar));
  EXPECT_FLOAT_EQ(scale(0), 1) << "the old best is there at once";
  EXPECT_FLOAT_EQ(alpha(0), 1);
  for (int i : {1, 2}) {
    EXPECT_TRUE(Shown(popup->effStar[i]));
    EXPECT_FLOAT_EQ(scale(i), 4) << "new stars start big and clear";
    EXPECT_FLOAT_EQ(alpha(i), 0);
  }
  EXPECT_TRUE(popup->isStarAnimating());
  // Star 2 waits 0.3 s, star 3 0.5 s; each lands in 0.25 s, linearly, and fades in over 0.5 s.
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(scale(1), 4) << "the first new star is still waiting";
  // Now at 0.625 s. The second star landed at 0.3 + 0.25 = 0.55 s, while its fade runs until 0.8
  // s. The third started at 0.5 s and is 0.125 s into its 0.25 s fall, so its scale is halfway
  // from 4 to 1, which is 2.5.
  Seconds(0.375f);
  EXPECT_FLOAT_EQ(scale(1), 1);
  EXPECT_GT(alpha(1), 0);
  EXPECT_LT(alpha(1), 1) << "still fading in after landing";
  EXPECT_FLOAT_EQ(scale(2), 2.5f) << "the next star halfway down";
  // At 0.875 s the third star has been down since 0.75 s, but its fade lasts until 0.5 + 0.5 = 1.0
  // s.
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(scale(2), 1);
  EXPECT_TRUE(popup->isStarAnimating()) << "its fade-in runs on";
  // This reaches exactly 1.0 s, the end of the last fade, so the popup must stop reporting an
  // animation.
  Seconds(0.125f);
  EXPECT_FALSE(popup->isStarAnimating());
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(alpha(i), 1);
}

TEST_F(GameResultTest, ShowsOnlyThisRunsStarsAndAnimatesNoneBelowTheBest) {
  struct Case {
    int star, star2;
    std::array<bool, 3> shown;
  };
  // Covers a run below the best, one equal to it and one without stars. With 3 before and 1 now, a
  // single star shows, because the display follows star2 and not the best.
  for (const Case& c :
       {Case{3, 1, {true, false, false}}, Case{2, 2, {true, true, false}}, Case{0, 0, {false, false, false}}}) {
    SCOPED_TRACE(testing::Message() << c.star << " -> " << c.star2);
    GameResultPopup* popup = Open(StageClear(3, 0, 0, c.star, c.star2));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isStarAnimating());
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Shown(popup->effStar[i]), c.shown[i]) << i;
      EXPECT_FLOAT_EQ(popup->effStar[i]->transform().localScale().x, 1);
    }
    ui->Hide(GameResultPopup::GetViewName());
  }
}

TEST_F(GameResultTest, GoldCountsFromGoldToGold2WhileTheGameStandsStill) {
  GameResultPopup* popup = Open(StageClear(3, 100, 250, 0, 1));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->lblGold->text(), "100");
  // The reward is 250 - 100 = 150 and takes 0.5 s to count, so it reads 75 halfway. The gold
  // stands still until then.
  Seconds(0.25f);
  EXPECT_EQ(popup->lblGold->text(), "100");
  EXPECT_EQ(popup->lblAddGold->text(), "+75") << "the reward counts up first, linearly";
  Seconds(0.25f);
  EXPECT_EQ(popup->lblAddGold->text(), "+150");
  // At 0.75 s the gold is halfway through its own half second: 100 + 75 = 175. It reaches 250 at
  // 1.0 s.
  Seconds(0.25f);
  EXPECT_EQ(popup->lblGold->text(), "175") << "then the gold itself";
  Seconds(0.25f);
  EXPECT_EQ(popup->lblGold->text(), "250");
  EXPECT_FLOAT_EQ(popup->lblGold->transform().localScale().x, 1);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(popup->lblAddGold->color().a, 0) << "the added amount fades away";

  // Shown again in the same scene, with no reward: the count still runs, from "+0" to "+0", and
  // starts from the new gold, not from the last showing's.
  ui->Hide(GameResultPopup::GetViewName());
  // Both gold values are 400, so the reward is 0. A leftover from the first showing would be
  // visible as 100, 250 or a faded label.
  popup = Open(StageClear(4, 400, 400, 0, 1));
  Seconds(0.25f);
  EXPECT_EQ(popup->lblAddGold->text(), "+0");
  EXPECT_FLOAT_EQ(popup->lblAddGold->color().a, 1);
  Seconds(1.f);
  EXPECT_EQ(popup->lblGold->text(), "400");
}

TEST_F(GameResultTest, ChallengeRewardCountsOnItsPanelThenOntoTheGold) {
  Options options;
  options.Set("mode", GameMode::GM_CHALLENGE).Set("win", true).Set("gold", 500).Set("gold2", 800);
  GameResultPopup* popup = Open(options);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(popup->pnlChallenge));
  EXPECT_FALSE(Shown(popup->pnlChallenge_Lose));
  EXPECT_FALSE(Shown(popup->pnlStage));
  EXPECT_EQ(popup->lblChallenge->text(), "0");
  EXPECT_EQ(popup->lblGold->text(), "500");
  // The reward is 800 - 500 = 300 and counts over 3 s, so half that time shows 150.
  Seconds(1.5f);
  EXPECT_EQ(popup->lblChallenge->text(), "150");
  EXPECT_EQ(popup->lblGold->text(), "500") << "the gold waits for the panel";
  // The first part completes the 3 s on the panel, and the extra second is for the gold to follow.
  Seconds(1.5f + 1.f);
  EXPECT_EQ(popup->lblChallenge->text(), "300");
  EXPECT_EQ(popup->lblGold->text(), "800");
}

TEST_F(GameResultTest, LayoutFollowsTheOutcome) {
  struct Case {
    const char* name;
    Options options;
    bool next, continueShown, lose, stars;
  };
  // Stage 12 has a successor, while a clear of the stage numbered stageCount has none and so loses
  // the next button. The two failures differ only in the continue price.
  for (const Case& c : {Case{"clear", StageClear(12, 0, 10, 0, 2), true, false, false, true},
                        Case{"last stage", StageClear(MetaInfo::stageCount, 0, 10, 0, 2), false, false, false, true},
                        Case{"failure", StageFailure(300), false, true, true, false},
                        Case{"failure, no continue", StageFailure(0), false, false, true, false}}) {
    SCOPED_TRACE(c.name);
    GameResultPopup* popup = Open(c.options);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup->btnNext), c.next);
    EXPECT_EQ(Shown(popup->btnContinue), c.continueShown);
    EXPECT_EQ(Shown(popup->pnlStage_Lose), c.lose);
    EXPECT_EQ(Shown(popup->pnlStar), c.stars);
    EXPECT_TRUE(Shown(popup->btnRetry) && Shown(popup->btnExit));
    EXPECT_FALSE(Shown(popup->pnlStage_Win));
    EXPECT_FALSE(Shown(popup->lblRemainTime));
    EXPECT_FALSE(Shown(popup->pnlRewardBtn)) << "no rewarded videos here";
    EXPECT_FALSE(Shown(popup->pnlMulti));
    EXPECT_EQ(popup->lblStageNum->text(), "STAGE " + std::to_string(c.options.Get<int>("stageNum")));
    if (c.continueShown) {
      EXPECT_EQ(popup->lblContinue->text(), "300");
    }
    if (c.lose) {
      ASSERT_NE(popup->lblReason.Get(), nullptr);
      EXPECT_EQ(popup->lblReason->text(), kReason) << "says what ended the run";
    }
    ui->Hide(GameResultPopup::GetViewName());
  }
}

// name1 is the player and name2 the opponent in the options, but the popup orders them by outcome:
// after a loss, "Rival" stands first.
TEST_F(GameResultTest, MatchShowsTheWinnerInTheFirstPanel) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won);
    Options options;
    options.Set("mode", GameMode::GM_MULTI).Set("win", won).Set("name1", std::string("Me"));
    options.Set("name2", std::string("Rival")).Set("isRealMulti", false);
    GameResultPopup* popup = Open(options);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->pnlMulti));
    EXPECT_FALSE(Shown(popup->imgGoldObject));
    EXPECT_FALSE(Shown(popup->pnlStage));
    EXPECT_EQ(popup->lblName1->text(), won ? "Me" : "Rival");
    EXPECT_EQ(popup->lblName2->text(), won ? "Rival" : "Me");
    EXPECT_FALSE(popup->btnRetry->interactable()) << "no rematch against the computer";
    ui->Hide(GameResultPopup::GetViewName());
  }
}

TEST_F(GameResultTest, EachButtonHandsBackItsChoiceOnceAndOnlyFromTheTop) {
  struct Case {
    const char* button;
    Options options;
    // The continue button reports through "next" as well, so this differs from the button's own
    // name in the last case.
    const char* callback;
  };
  for (const Case& c :
       {Case{"exit", StageClear(3, 0, 0, 0, 1), "exit"}, Case{"retry", StageClear(3, 0, 0, 0, 1), "retry"},
        Case{"next", StageClear(3, 0, 0, 0, 1), "next"}, Case{"continue", StageFailure(100), "next"}}) {
    SCOPED_TRACE(c.button);
    GameResultPopup* popup = Open(c.options);
    ASSERT_NE(popup, nullptr);
    const std::string name = c.button;
    ui::Button* button = name == "exit"    ? popup->btnExit.Get()
                         : name == "retry" ? popup->btnRetry.Get()
                         : name == "next"  ? popup->btnNext.Get()
                                           : popup->btnContinue.Get();
    ASSERT_NE(button, nullptr);

    // The lock has to swallow the press completely: a press that was merely delayed would appear
    // in the list after unlocking.
    popup->SetLockButton(true);
    button->onClick.Invoke();
    EXPECT_TRUE(calls.empty()) << "locked";
    popup->SetLockButton(false);

    ASSERT_NE(ui->Show("NoticePopup", Options().Set("stageNum", 3)), nullptr);
    button->onClick.Invoke();
    EXPECT_TRUE(calls.empty()) << "another view is on top";
    ui->Hide("NoticePopup");

    // The first press hands back the choice and takes the popup off the top, so the second one
    // must add nothing.
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{c.callback});
    EXPECT_FALSE(ui->IsTopView(GameResultPopup::GetViewName()));
    EXPECT_TRUE(ui->IsCached(GameResultPopup::GetViewName())) << "kept for the next result";
    // The next round expects an empty list while the popup is locked.
    calls.clear();
  }
}

TEST_F(GameResultTest, BackKeyExits) {
  ASSERT_NE(Open(StageFailure(100)), nullptr);
  // A frame has to run between press and release for the key to be noticed, and the release keeps
  // it from staying down afterwards.
  Input::InjectKey(KeyCode::Escape, true);
  Seconds(kFrame);
  Input::InjectKey(KeyCode::Escape, false);
  Seconds(kFrame);
  EXPECT_EQ(calls, std::vector<std::string>{"exit"});
  EXPECT_FALSE(ui->IsTopView(GameResultPopup::GetViewName()));
}

}  // namespace
}  // namespace holm::screentest
