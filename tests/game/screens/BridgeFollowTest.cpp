// The screens redraw when the native side's answers arrive: a video becoming ready, a video paid
// out, a purchase delivered. Each answer goes through the bridge exactly as the native side sends it.
#include <gtest/gtest.h>

#include "game/progress/MainManager.h"
#include "game/progress/NativeEventReceivers.h"
#include "game/screens/GameResultPopup.h"
#include "game/screens/MainView.h"
#include "game/screens/ShopPopup.h"
#include "game/services/AdaptManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/FreshDataDirectory.h"

namespace holm::screentest {
namespace {

// Gives each test an open lobby, 1000 gold and a second video flag that is still off, with the
// native answers connected to the game. The tests then send those answers as raw bridge messages
// and look at the screens without reopening them.
class BridgeFollowTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    main = MainManager::Instance();
    main->isFirstMainView = false;
    // The first flag is set from the start; the second waits for a loaded video.
    main->adsVideoReady1 = true;
    main->adsVideoReady2 = false;
    main->GetUserInfo().gold = 1000;
    adapt = AdaptManager::Instance();
    // Connects the bridge to `main`. The messages the tests send take effect through these
    // receivers, so they are in place before the first screen opens.
    NativeEventReceivers::Register(*adapt, *main);
    lobby = dynamic_cast<MainView*>(UIManager::Instance()->Show(MainView::GetViewName()));
    Seconds(0.25f);
  }
  // ASSERT_TRUE returns from Click() only. A missing button is reported and not used, but the
  // calling test carries on.
  static void Click(const Handle<ui::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Invoke();
  }
  // Message 7 says that a video is ready, 8 that it was watched. The second carries no reward of
  // its own, so a test first asks for a video, by a button or ShowVideoAds(), to settle what is
  // paid.
  void VideoReady() { adapt->AdaptReceive("7"); }
  void VideoWatched() { adapt->AdaptReceive("8"); }

  // As a member it is built before SetUp() first asks for the managers, and it outlasts
  // TearDown(). The pointers below own nothing.
  test::FreshDataDirectory data;
  MainManager* main = nullptr;
  AdaptManager* adapt = nullptr;
  MainView* lobby = nullptr;
};

TEST_F(BridgeFollowTest, TheLobbysGoldAndVideoButtonFollowReadinessRewardsAndPurchases) {
  ASSERT_NE(lobby, nullptr);
  EXPECT_FALSE(lobby->btnVideoReward->interactable());
  EXPECT_TRUE(Shown(lobby->imgAdOff));
  VideoReady();
  EXPECT_TRUE(lobby->btnVideoReward->interactable());
  EXPECT_TRUE(Shown(lobby->effAd));
  EXPECT_FALSE(Shown(lobby->imgAdOff));
  Click(lobby->btnVideoReward);
  VideoWatched();
  EXPECT_EQ(main->GetUserGold(), 1030);
  EXPECT_EQ(lobby->lblGold->text(), "1030") << "shown as soon as the reward arrives";
  EXPECT_FALSE(lobby->btnVideoReward->interactable()) << "the watched video is used up";
  // After the bar comes the index into InAppGoldList, here 0. The purchase is added to the 1030
  // gold that the watched video left, 1000 plus 30.
  adapt->AdaptReceiveInt("9|0");
  EXPECT_EQ(lobby->lblGold->text(), std::to_string(1030 + MetaInfo::InAppGoldList[0]));
}

// The gold is 1000 both before and after the run, and the stars are equal too, so the 1030 at the
// end can come only from the video. A won result shows the gold video button and hides the one for
// continuing.
TEST_F(BridgeFollowTest, TheResultsVideoButtonsWakeOnReadinessAndPayOut) {
  auto* result = dynamic_cast<GameResultPopup*>(
      UIManager::Instance()->Show(GameResultPopup::GetViewName(), Options()
                                                                      .Set("mode", GameMode::GM_STAGE)
                                                                      .Set("stageNum", 4)
                                                                      .Set("win", true)
                                                                      .Set("gold", 1000)
                                                                      .Set("gold2", 1000)
                                                                      .Set("star", 3)
                                                                      .Set("star2", 3)));
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->btnVideoReward && result->btnVideoReward_Continue) << "the shipped template has both";
  Seconds(1);
  EXPECT_TRUE(Shown(result->btnVideoReward));
  EXPECT_FALSE(Shown(result->btnVideoReward_Continue));
  EXPECT_FALSE(result->btnVideoReward->interactable()) << "no video is ready";
  VideoReady();
  EXPECT_TRUE(result->btnVideoReward->interactable()) << "without reopening the screen";
  Click(result->btnVideoReward);
  VideoWatched();
  EXPECT_EQ(result->lblGold->text(), "1030");
  EXPECT_FALSE(result->btnVideoReward->interactable());
}

// A lost result offers the video for a continue instead of for gold. Once it is watched, the
// "adsContinue" callback must run exactly once and the popup must no longer be on top.
TEST_F(BridgeFollowTest, AContinueVideoPaidOutGoesOnWithTheRun) {
  int continued = 0;
  auto* result = dynamic_cast<GameResultPopup*>(UIManager::Instance()->Show(
      GameResultPopup::GetViewName(), Options()
                                          .Set("mode", GameMode::GM_STAGE)
                                          .Set("stageNum", 4)
                                          .Set("win", false)
                                          .Set("continue", 200)
                                          .Set("isAdsRewardContinueOpen", true)
                                          .Set("adsContinue", LambdaFunc([&] { ++continued; }))));
  ASSERT_NE(result, nullptr);
  Seconds(0.25f);
  EXPECT_TRUE(Shown(result->btnVideoReward_Continue));
  EXPECT_FALSE(Shown(result->btnVideoReward));
  VideoReady();
  Click(result->btnVideoReward_Continue);
  VideoWatched();
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(UIManager::Instance()->IsTopView(GameResultPopup::GetViewName()));
  EXPECT_EQ(main->GetUserGold(), 1000) << "a continue pays no gold";
}

TEST_F(BridgeFollowTest, TheShopRedrawsOnPurchasesAndAnimatesAVideoUpgrade) {
  const int car = main->GetCarIndex();
  auto* shop = dynamic_cast<ShopPopup*>(
      UIManager::Instance()->Show(ShopPopup::GetViewName(), Options().Set("isItem", true).Set("garageIndex", car)));
  ASSERT_NE(shop, nullptr);
  Seconds(0.25f);
  adapt->AdaptReceiveInt("9|1");
  EXPECT_EQ(shop->lblGold->text(), std::to_string(1000 + MetaInfo::InAppGoldList[1]));
  // Taken before the video is asked for, so the later comparison shows what the upgrade added.
  const ShopPopup::StatValues before = shop->Stat(car, 1);
  VideoReady();
  // Asks for the video directly instead of through a shop button, naming the car and the stat with
  // index 1, the same one that is read before and after.
  main->ShowVideoAds(ADREWARDTYPE::UPGRADE, car, 1);
  VideoWatched();
  EXPECT_GT(shop->Stat(car, 1).cur, before.cur) << "the video paid the upgrade";
  // The stat is already raised while the shop stays locked for the gauge's animation. Code that
  // waits for the lock to clear must let that time pass first, here 0.75 seconds.
  EXPECT_TRUE(shop->lockButton()) << "its gauge grows first";
  Seconds(0.75f);
  EXPECT_FALSE(shop->lockButton());
  // The gauge ends at the stat divided by 100, so a stat of 50 would fill it to 0.5.
  EXPECT_FLOAT_EQ(shop->rows[1].sldGuage->value(), static_cast<float>(shop->Stat(car, 1).cur) / 100.f);
}

}  // namespace
}  // namespace holm::screentest
