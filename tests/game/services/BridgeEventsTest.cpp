/*
 * Feeds text messages from the native side into AdaptManager and checks what they change: the
 * player's record, the match flags, the scene, the music volume and the registered followers. A
 * message is a type number, optionally followed by values after bars, and the receiver is chosen
 * by the kind of payload. Outgoing traffic is caught in two places: toasts in the recording
 * bridge's log, match requests in the handler set by the fixture. Each test starts with 1000 gold
 * both in memory and on disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "game/progress/MainManager.h"
#include "game/services/AdaptManager.h"
#include "game/services/BridgeFollowers.h"
#include "game/shell/AudioManager.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

int Type(SENDTYPE type) { return static_cast<int>(type); }

class BridgeEvents : public ShellTest {
 protected:
  BridgeEvents() {
    main = MainManager::Instance();
    adapt = AdaptManager::Instance();
    AttachRecordingBridge();
    adapt->SetMatchRequestHandler([this](SENDTYPE type, int number1, int, const std::string&) {
      matchRequests.push_back({type, number1});
    });
    main->GetUserInfo().gold = 1000;
    EXPECT_TRUE(main->WriteUserInfo(false));
  }

  // Reads through the file manager instead of the live record, so a change that was not written
  // shows up as a difference.
  int SavedGold() { return main->fileManager().ReadUserInfo(unusedFirstTime).gold; }
  size_t Toasts() const {
    size_t count = 0;
    for (const BridgeCall& call : *bridgeLog) count += call.type == Type(SENDTYPE::TOAST);
    return count;
  }

  MainManager* main = nullptr;
  AdaptManager* adapt = nullptr;
  bool unusedFirstTime = false;
  std::vector<std::pair<SENDTYPE, int>> matchRequests;
};

TEST_F(BridgeEvents, GoldArrivesThroughPurchasesAndRewardsAndIsSaved) {
  // Type 11 adds its number when it is above zero, so 0 and -5 leave 1000 and 300 gives 1300. For
  // type 9 the number picks the purchase: 2 is worth 1100 and gives 2400, while 6, -1 and a
  // missing number add nothing.
  struct Case {
    const char* receiver;
    const char* text;
    int goldAfter;
  };
  // Each row applies on top of the previous ones.
  const Case cases[] = {
      {"AdaptReceiveInt", "11|0", 1000},   {"AdaptReceiveInt", "11|-5", 1000},
      {"AdaptReceiveInt", "11|300", 1300}, {"AdaptReceiveInt", "9|2", 1300 + 1100},
      {"AdaptReceiveInt", "9|6", 2400},    {"AdaptReceiveInt", "9|-1", 2400},
      {"AdaptReceiveInt", "9", 2400},      {"AdaptReceiveString", "11|300", 2400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.receiver) + " \"" + c.text + "\"");
    if (std::string(c.receiver) == "AdaptReceiveInt")
      adapt->AdaptReceiveInt(c.text);
    else
      adapt->AdaptReceiveString(c.text);  // a string event carries number 0: a failed reward
    EXPECT_EQ(main->GetUserGold(), c.goldAfter);
    EXPECT_EQ(SavedGold(), main->GetUserGold());
  }
}

TEST_F(BridgeEvents, ACloudCopyReplacesTheRecordOnlyWhenItIsNewer) {
  UserInfo newer = main->GetUserInfo();
  newer.gold = 77;
  // Five more saves make this copy newer than the current record; the count of 0 below makes the
  // other one older.
  newer.saveCount += 5;
  UserInfo older = newer;
  older.saveCount = 0;
  older.gold = 55;
  struct Case {
    const char* name;
    std::string record;
    int goldAfter;
  };
  // The newer copy has to come last, because it replaces the record that the other rows expect to
  // hold 1000 gold.
  const Case cases[] = {
      {"empty", "", 1000},
      {"not a record", "{nope", 1000},
      {"older", older.ToJson(), 1000},
      {"newer", newer.ToJson(), 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    adapt->ReceiveString(RECVTYPE::SAVEDGAME_LOAD, {c.record});
    EXPECT_EQ(main->GetUserGold(), c.goldAfter);
    EXPECT_EQ(SavedGold(), c.goldAfter);
  }
  // Taking the copy over also saves it, which raises the count past the one it arrived with.
  EXPECT_GT(main->GetUserInfo().saveCount, newer.saveCount);
}

TEST_F(BridgeEvents, StringEventsWithTooFewStringsAreDropped) {
  // Type 15 needs five strings and gets four here; the next two messages carry none.
  adapt->AdaptReceiveString("15|kr|me|us|you");
  adapt->AdaptReceiveString("3");
  adapt->AdaptReceiveString("10");
  EXPECT_FALSE(main->multiPlaying);
  EXPECT_EQ(main->GetUserGold(), 1000);
  adapt->AdaptReceiveString("15|kr|me|us|you|x");  // the map index must be a number
  EXPECT_FALSE(main->multiPlaying);
  RunSeconds(0.5f);
  EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(BridgeEvents, AMatchStartWithoutAMatchScreenLoadsTheMatchStage) {
  // Both flags are set as if left over from an earlier match, to show that a start clears them.
  main->multiMyRematch = true;
  main->multiEnemyDisconnect = true;
  adapt->AdaptReceiveString("15|kr|me|us|you|-1");
  EXPECT_TRUE(main->multiPlaying);
  EXPECT_FALSE(main->multiMyRematch);
  EXPECT_FALSE(main->multiEnemyDisconnect);
  RunSeconds(1.f);
  ASSERT_FALSE(loadedScenes.empty());
  EXPECT_EQ(loadedScenes.back(), "Scene/Game");
}

TEST_F(BridgeEvents, RematchAndDisconnectsFollowTheMatchFlags) {
  adapt->Receive(RECVTYPE::GAME_MAPINDEX);
  ASSERT_EQ(matchRequests.size(), 1u);
  EXPECT_EQ(matchRequests[0].first, SENDTYPE::GAME_MAPINDEX);
  EXPECT_GE(matchRequests[0].second, 1);
  EXPECT_LE(matchRequests[0].second, MetaInfo::multiStageCount);

  main->multiPlaying = true;
  adapt->AdaptReceive("17");
  EXPECT_TRUE(main->multiEnemyRematch);
  EXPECT_EQ(matchRequests.size(), 1u);  // only the opponent asked
  main->multiMyRematch = true;
  // With this side's wish already set, the same message now completes the pair and sends the
  // rematch start.
  adapt->AdaptReceive("17");
  EXPECT_EQ(matchRequests.back().first, SENDTYPE::GAME_START_REMATCH);
  EXPECT_EQ(Toasts(), 2u);

  // A disconnect during a match sends the exit, adds the third toast and drops the opponent's
  // rematch wish.
  adapt->AdaptReceive("19");
  EXPECT_EQ(matchRequests.back().first, SENDTYPE::GAME_EXIT);
  EXPECT_FALSE(main->multiPlaying);
  EXPECT_TRUE(main->multiEnemyDisconnect);
  EXPECT_FALSE(main->multiEnemyRematch);
  const size_t requests = matchRequests.size();
  adapt->AdaptReceive("18");  // the match is already over: no second exit or toast
  EXPECT_EQ(matchRequests.size(), requests);
  EXPECT_EQ(Toasts(), 3u);
}

TEST_F(BridgeEvents, SignInStateAndFollowers) {
  std::vector<bool> seen;
  adapt->AddFollower(RECVTYPE::LOGIN, [&](int, const std::vector<std::string>&) { seen.push_back(main->signIn); });
  adapt->AddFollower(RECVTYPE::LOGOUT, [&](int, const std::vector<std::string>&) { seen.push_back(main->signIn); });
  adapt->AdaptReceive("5");
  adapt->AdaptReceive("6");
  // The sign-out follower stays. The next message still sets signIn but adds nothing to seen.
  adapt->ClearFollowers(RECVTYPE::LOGIN);
  adapt->AdaptReceive("5");
  EXPECT_TRUE(main->signIn);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));  // followers run after the record changed
}

TEST_F(BridgeEvents, AFollowerTakenOutIsNotCalledEvenInTheSameDispatch) {
  std::vector<std::string> calls;
  // Declared before the first follower, whose lambda captures it by reference; the real id is
  // stored before the first message is dispatched.
  AdaptManager::FollowerId second = 0;
  const AdaptManager::FollowerId first = adapt->AddFollower(RECVTYPE::ADS_READY, [&](int, const auto&) {
    calls.push_back("first");
    adapt->RemoveFollower(second);  // a screen closing another one while the answer is handed round
  });
  second = adapt->AddFollower(RECVTYPE::ADS_READY, [&](int, const auto&) { calls.push_back("second"); });
  adapt->AdaptReceive("7");
  adapt->RemoveFollower(first);
  adapt->AdaptReceive("7");
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  {
    // The subscriptions last as long as this object, so leaving the block ends them. Inside it,
    // two messages of different types add one "screen" each.
    BridgeFollowers screen;
    screen.Follow({RECVTYPE::ADS_READY, RECVTYPE::INAPP_PURCHASE}, [&] { calls.push_back("screen"); });
    adapt->AdaptReceive("7");
    adapt->AdaptReceiveInt("9|0");
  }
  adapt->AdaptReceive("7");  // the screen is gone
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "screen", "screen"}));
}

TEST_F(BridgeEvents, MusicSwitchFollowsTheMusicSetting) {
  AudioManager* audioManager = AudioManager::Instance();
  struct Case {
    bool musicOn;
    const char* text;
    float volume;
  };
  const Case cases[] = {{true, "20|0", 0.f}, {true, "20|1", 1.f}, {false, "20|1", 0.f}, {false, "20|0", 0.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    main->GetHardWareInfo().sound_bgm = c.musicOn;
    // Starting from 0.5, which no row expects, proves that the message itself set the volume.
    audioManager->SetVolumeBGM(0.5f);
    adapt->AdaptReceiveInt(c.text);
    EXPECT_EQ(audioManager->VolumeBGM(), c.volume);
  }
}

TEST_F(BridgeEvents, AdReadinessAndOversizedMessages) {
  EXPECT_FALSE(main->GetReadyVideoAds());
  adapt->AdaptReceive("7");
  EXPECT_TRUE(main->GetReadyVideoAds());
  // Three characters over the limit, as the prefix comes on top of kMessageLimit digits.
  const std::string huge = "11|" + std::string(AdaptManager::kMessageLimit, '1');
  class OneAnswer : public RecordingBridge {
   public:
    OneAnswer(BridgeLog log, std::string text) : RecordingBridge(std::move(log)), _text(std::move(text)) {}
    void Deliver(const MessageSink& sink) override {
      // The text is swapped out before the sink runs, so later polls deliver nothing.
      if (!_text.empty()) sink("AdaptReceiveInt", std::exchange(_text, ""));
    }

   private:
    std::string _text;
  };
  adapt->SetBridge(std::make_unique<OneAnswer>(bridgeLog, huge));
  engine.RunFrames(1);
  EXPECT_EQ(main->GetUserGold(), 1000);
}

}  // namespace
