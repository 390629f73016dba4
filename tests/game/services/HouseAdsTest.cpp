/*
 * Steps the ad manager through simulated time and checks when an ad may be shown, when it pays and
 * when it loads again. Followers registered by the fixture count the ready and reward events,
 * while RunSeconds moves the clock and the back key stands in for the player. Results are judged
 * from those counters, the user's gold, the view on top and the impression lines in the event
 * file. The waits sit just below or just above a limit, so a changed load time or countdown in the
 * manager needs new numbers here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "game/progress/MainManager.h"
#include "game/services/AdaptManager.h"
#include "game/services/AdmobManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/HouseAdCard.h"
#include "game/stage/GameView.h"
#include "game/ui/UIManager.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

using Kind = HouseAdProvider::Kind;

// The ad manager as the game starts it: two seconds to load, five-second countdowns.
class HouseAds : public ShellTest {
 protected:
  // Saves a balance of 100, so a paid reward of 50 reads as 150 and an unpaid one as 100.
  HouseAds() {
    main = MainManager::Instance();
    ads = AdmobManager::Instance();
    AttachRecordingBridge();
    adapt()->AddFollower(RECVTYPE::ADS_READY, [this](int, const std::vector<std::string>&) { ++readyEvents; });
    adapt()->AddFollower(RECVTYPE::ADS_REWARD, [this](int, const std::vector<std::string>&) { ++rewardEvents; });
    main->GetUserInfo().gold = 100;
    EXPECT_TRUE(main->WriteUserInfo(false));
  }
  static AdaptManager* adapt() { return AdaptManager::Instance(); }
  UIManager* ui() { return UIManager::Instance(); }

  // Reads the event file from the start on each call, so the list holds all impressions so far, in
  // the order they were written. If the file cannot be opened, getline fails at once and the list
  // is empty.
  std::vector<nlohmann::json> Impressions() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dataDir() / FirebaseManager::kEventFile);
    for (std::string line; std::getline(in, line);) {
      nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
      if (event.value("event", "") == "paid_ad_impression") lines.push_back(event["parameters"]);
    }
    return lines;
  }

  // A gold reward of 50 asked for once the rewarded ad is ready.
  void WatchForGold() {
    // Two seconds to load plus one until the ad is announced, with 0.2 to spare. A failed ASSERT
    // in this helper leaves the helper only; the calling test goes on.
    RunSeconds(3.2f);
    ASSERT_TRUE(main->GetReadyVideoAds());
    ASSERT_TRUE(main->ShowVideoAds(ADREWARDTYPE::GOLD, 50, 0));
    ASSERT_TRUE(ui()->IsTopView(HouseAdCard::GetViewName()));
  }

  MainManager* main = nullptr;
  AdmobManager* ads = nullptr;
  int readyEvents = 0;
  int rewardEvents = 0;
};

TEST_F(HouseAds, ARewardedAdIsReadyOneSecondAfterItLoaded) {
  EXPECT_FALSE(ads->showRewardAd());
  // At 2.5 seconds the load is over but the ready event, due at 3, is not: the provider says
  // loaded while the game still gets a no.
  RunSeconds(2.5f);
  EXPECT_TRUE(ads->provider()->IsLoaded(Kind::REWARD));
  EXPECT_EQ(readyEvents, 0);
  EXPECT_FALSE(main->GetReadyVideoAds());
  RunSeconds(0.6f);
  EXPECT_EQ(readyEvents, 1);
  EXPECT_TRUE(main->GetReadyVideoAds());
}

TEST_F(HouseAds, TheRewardIsPaidOnlyWhenTheCountdownRanOut) {
  WatchForGold();
  // 4.8 of the five seconds: nothing may be paid yet. The next 0.3 crosses the limit and pays 100
  // + 50 while the card is still open, so closing it afterwards must not pay again.
  RunSeconds(4.8f);
  EXPECT_EQ(rewardEvents, 0);
  EXPECT_EQ(main->GetUserGold(), 100);
  RunSeconds(0.3f);
  EXPECT_EQ(rewardEvents, 1);
  EXPECT_EQ(main->GetUserGold(), 150);
  EXPECT_FALSE(main->GetReadyVideoAds());
  ui()->GetView(HouseAdCard::GetViewName())->BackKeyAction();
  EXPECT_FALSE(ui()->IsTopView(HouseAdCard::GetViewName()));
  RunSeconds(3.2f);  // the next ad loads
  EXPECT_EQ(readyEvents, 2);
  EXPECT_EQ(rewardEvents, 1);
}

TEST_F(HouseAds, ClosingEarlyPaysNothingAndTheNextAdLoads) {
  WatchForGold();
  RunSeconds(2.f);
  ui()->GetView(HouseAdCard::GetViewName())->BackKeyAction();
  EXPECT_FALSE(ui()->IsTopView(HouseAdCard::GetViewName()));
  // Long enough for both checks: the three seconds left of the abandoned countdown would have paid
  // by now, and the next ad has had its three seconds to load and be announced.
  RunSeconds(6.f);
  EXPECT_EQ(rewardEvents, 0);
  EXPECT_EQ(main->GetUserGold(), 100);
  EXPECT_EQ(readyEvents, 2);
}

TEST_F(HouseAds, AnInterstitialShowsOnlyOnceLoadedAndClosesAfterItsCountdown) {
  RunSeconds(1.f);
  ads->fullOnlyView();  // still loading: the load starts again instead
  EXPECT_FALSE(ui()->IsTopView(HouseAdCard::GetViewName()));
  // 2.5 seconds after the start the first load would be done. The call at 1.0 began it anew, so
  // the ad is due at 3.0 and appears only after the next 0.6.
  RunSeconds(1.5f);
  EXPECT_FALSE(ads->bInterAdReady);
  RunSeconds(0.6f);
  ASSERT_TRUE(ads->bInterAdReady);
  ads->fullOnlyView();
  ASSERT_TRUE(ui()->IsTopView(HouseAdCard::GetViewName()));
  ui()->GetView(HouseAdCard::GetViewName())->BackKeyAction();
  EXPECT_TRUE(ui()->IsTopView(HouseAdCard::GetViewName()));  // not before the countdown
  RunSeconds(5.1f);
  ui()->GetView(HouseAdCard::GetViewName())->BackKeyAction();
  EXPECT_FALSE(ui()->IsTopView(HouseAdCard::GetViewName()));
  EXPECT_FALSE(ads->bInterAdReady);
  // The close starts a new load. An interstitial is ready as soon as its two seconds are over,
  // without the extra second of a rewarded ad.
  RunSeconds(2.1f);
  EXPECT_TRUE(ads->bInterAdReady);
}

TEST_F(HouseAds, EveryShowIsAZeroValueImpression) {
  WatchForGold();
  ads->middleOnlyView(true);
  RunSeconds(2.1f);  // its first show loads it once more
  const std::vector<nlohmann::json> impressions = Impressions();
  // One line per show, in order: the rewarded card first, then the medium rectangle, whose extra
  // load adds no third line.
  ASSERT_EQ(impressions.size(), 2u);
  EXPECT_EQ(impressions[0]["adunitid"], ads->mRewardAdmobUnitId);
  EXPECT_EQ(impressions[1]["adunitid"], ads->mMiddleAdmobUnitId);
  for (const nlohmann::json& impression : impressions) {
    EXPECT_EQ(impression["valuemicros"], "0");
    EXPECT_EQ(impression["network"], HouseAdProvider::kNetwork);
    // Pins the number of parameters, so adding or dropping one in the event fails here even if the
    // three checked by name stay right.
    EXPECT_EQ(impression.size(), 5u);
  }
}

TEST_F(HouseAds, TheMediumRectangleLoadsAgainOnlyOnTheFirstShow) {
  ads->middleOnlyView(true);
  EXPECT_EQ(ads->mRequestCount, 1);
  RunSeconds(2.1f);
  EXPECT_TRUE(ads->provider()->IsShowing(Kind::MIDDLE));
  ads->middleOnlyView(false);
  // Hiding is checked after a frame, whereas the second show below must take effect with no frame
  // in between.
  engine.RunFrames(1);
  EXPECT_FALSE(ads->provider()->IsShowing(Kind::MIDDLE));
  ads->middleOnlyView(true);  // loaded already: shown at once
  EXPECT_TRUE(ads->provider()->IsShowing(Kind::MIDDLE));
  EXPECT_EQ(ads->mRequestCount, 1);
  EXPECT_EQ(ui()->viewStackCount(), 0);  // the dialog under it keeps the back key
}

TEST_F(HouseAds, NoCardOverARunInPlay) {
  RunSeconds(3.2f);
  GameObject* run = GameObject::Create("run");
  run->SetActive(false);
  // With GameView on top of the view stack IsDriving turns true, and both kinds of full-screen ad
  // must be refused.
  ui()->PushViewStack(run->AddComponent<GameView>());
  ASSERT_TRUE(AdmobManager::IsDriving());
  EXPECT_FALSE(ads->showRewardAd());
  ads->fullOnlyView();
  // A refusal must not use up the ad or log an impression. No time passes before the last line, so
  // the show that succeeds there uses the ad that was already loaded.
  EXPECT_TRUE(ads->provider()->IsLoaded(Kind::REWARD));
  EXPECT_TRUE(ads->bInterAdReady);
  EXPECT_TRUE(Impressions().empty());
  ui()->PopViewStack();
  EXPECT_TRUE(ads->showRewardAd());
}

}  // namespace
