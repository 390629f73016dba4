/*
 * Plays out the rules of the player's progress on a MainManager: stage clears, coins, continues,
 * timed and video rewards, items, review prompts, settings and achievements. A call changes the
 * record in memory and writes it to disk, so tests compare user() with SavedRecord(), which reads
 * the file back. Refused calls and failed record writes must leave both sides alone, whereas a
 * setting that cannot be written still stays in memory. The expected amounts start from a new
 * record: 100 gold, three items of kind 0 and car 0.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>

#include "ProgressFixture.h"
#include "engine/core/Log.h"
#include "game/progress/StageProgressRules.h"
#include "game/shell/AudioManager.h"

using namespace holm;
using namespace holm::test;

namespace {

constexpr int64_t kTick = 1;
// The delay is widened to 64 bits before the multiplication, so the product in ticks is not
// computed in int.
constexpr int64_t kRewardDelayTicks = int64_t{MetaInfo::timeRewarDealyTime} * StageProgressRules::kTicksPerSecond;

class ProgressRules : public ProgressTest {};

TEST_F(ProgressRules, FirstClearPaysStarsGoldAndExperienceAndBacksUp) {
  LogCapture log;
  ASSERT_TRUE(main->ClearStage(1, 3));
  EXPECT_EQ(user().starList, std::vector<int32_t>{3});
  // 100 is the starting gold and 10 the pay for stage 1. The next test gets the same 10 with two
  // stars, so the stars do not change the gold.
  EXPECT_EQ(user().gold, 100 + 10);
  // Three stars take the entry at index 2, as the table counts from zero.
  EXPECT_EQ(user().carExpList[0], MetaInfo::stageClearExp[2]);
  EXPECT_EQ(SavedRecord(), user());
  EXPECT_EQ(user().saveCount, 1);  // one write for the whole payout
  EXPECT_TRUE(log.Contains("SendGooglePlaySave"));
}

TEST_F(ProgressRules, SkippedStagesCountAsOneStarAndRepeatClearsPayAgain) {
  ASSERT_TRUE(main->ClearStage(1, 2));
  ASSERT_TRUE(main->ClearStage(4, 3));
  // Clearing stage 4 straight after stage 1 fills stages 2 and 3 with one star each, so the list
  // has no gaps and index stage - 1 stays valid.
  EXPECT_EQ(user().starList, (std::vector<int32_t>{2, 1, 1, 3}));
  ASSERT_TRUE(main->ClearStage(4, 1));
  // A worse repeat does not lower the best result, though it pays the 13 gold of stage 4 once
  // more.
  EXPECT_EQ(user().starList[3], 3);
  EXPECT_EQ(user().gold, 100 + 10 + 13 + 13);
  // 2 + 1 + 1 + 3 = 7, so the filled-in stages count towards the total.
  EXPECT_EQ(main->GetTotalStar(), 7);
  EXPECT_EQ(main->GetStageStar(4), 3);
  // Stage 5 has no entry yet and stage 0 does not exist; both read as zero stars.
  EXPECT_EQ(main->GetStageStar(5), 0);
  EXPECT_EQ(main->GetStageStar(0), 0);
  EXPECT_EQ(SavedRecord().saveCount, 3);
}

TEST_F(ProgressRules, StageTableReads) {
  // The two flags choose which value of the row is read, and with neither set the answer is -1.
  // The index counts from zero here: kStageCountInTable is itself already out of range.
  EXPECT_EQ(main->GetStageStatus(5, true, false), 1);
  EXPECT_EQ(main->GetStageStatus(5, false, true), 15);
  EXPECT_EQ(main->GetStageStatus(5, false, false), -1);
  EXPECT_EQ(main->GetStageStatus(kStageCountInTable, false, true), -1);
  EXPECT_EQ(main->GetStageStatus(-1, true, false), -1);
}

TEST_F(ProgressRules, CoinPickupsAreBitsPerStage) {
  EXPECT_TRUE(main->GetStageCoinIsRemain(5, 2));
  // Merely asking about stage 5 has lengthened the list in memory to five stages with no coin
  // taken.
  EXPECT_EQ(user().stageGoldList, std::vector<int32_t>(5, 0));
  ASSERT_TRUE(main->GetStageCoinItem(5, 2));
  // Pickup 2 of stage 5 sets bit 2 of entry 4: 1 << 2 = 4.
  EXPECT_EQ(user().stageGoldList[4], 4);
  EXPECT_FALSE(main->GetStageCoinIsRemain(5, 2));
  EXPECT_TRUE(main->GetStageCoinIsRemain(5, 1));
  ASSERT_TRUE(main->GetStageCoinItem(5, 2));  // the same pickup pays again
  EXPECT_EQ(user().gold, 100 + 2 * MetaInfo::stageCoin);
  ASSERT_TRUE(main->GetStageCoinItem(2, 30));
  // Bit 30 is the highest usable one, because bit 31 is the sign of the int32_t;
  // RefusalsChangeNothing has pickup 31 turned down. Writing to stage 2 leaves the 4 of stage 5 in
  // place.
  EXPECT_EQ(SavedRecord().stageGoldList, (std::vector<int32_t>{0, 1 << 30, 0, 0, 4}));
}

TEST_F(ProgressRules, ContinuePricesHoldTheLastEntryPastTheList) {
  // Prices start at 200 for count 0 and reach 1100 at count 9. Larger counts stay at that last
  // entry and -1 is held at the first, so no count reads outside the list.
  struct Case {
    int continueCount;
    int price;
  } cases[] = {{0, 200}, {1, 300}, {9, 1100}, {11, 1100}, {1000, 1100}, {-1, 200}};
  for (const Case& c : cases) EXPECT_EQ(main->ContinueGold(c.continueCount), c.price) << c.continueCount;
}

TEST_F(ProgressRules, ContinueSpendsExactlyItsPrice) {
  SetGold(300);
  ASSERT_TRUE(main->ContinueGame(1));
  EXPECT_EQ(user().gold, 0);
  EXPECT_EQ(SavedRecord().gold, 0);  // spent gold is kept even if the app ends now
  // The gold is now 0 and even the cheapest continue costs 200.
  EXPECT_FALSE(main->ContinueGame(0));
}

TEST_F(ProgressRules, TimeRewardIsDueOnlyAfterTheDelay) {
  const int64_t start = 638'000'000'000'000'000;
  int64_t now = start;
  // The clock reads now by reference, so each later assignment to now moves the manager's time.
  main->SetTickClock([&now] { return now; });
  EXPECT_TRUE(main->GetCanGetTimeReward());  // never taken
  ASSERT_TRUE(main->GetTimeReward());
  EXPECT_EQ(SavedRecord().lastAccessTimeReward, start);
  EXPECT_EQ(user().gold, 100 + MetaInfo::TimeRewardGold);
  now = start + kRewardDelayTicks;
  // The comparison is strict: exactly the delay after the last reward is still too early, and one
  // tick more makes it due.
  EXPECT_FALSE(main->GetCanGetTimeReward());
  now += kTick;
  EXPECT_TRUE(main->GetCanGetTimeReward());
  // The time since the last reward is now negative, ten delays before it, which must count as not
  // due rather than wrap to a large wait.
  now = start - kRewardDelayTicks * 10;  // clock set back
  EXPECT_FALSE(main->GetTimeReward());
}

TEST_F(ProgressRules, ReviewPromptsGateTheInterstitialCount) {
  // Before stage 10 has a result nothing is counted.
  ASSERT_TRUE(main->ClearStage(9, 3));
  EXPECT_FALSE(main->GetCanReviewPopup());
  // The calls return false and also add no points, so nothing is saved up for the moment counting
  // begins.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(main->SetFullAds(0));
  EXPECT_EQ(main->adsFullPoint, 0);

  ASSERT_TRUE(main->ClearStage(10, 3));
  EXPECT_TRUE(main->GetCanReviewPopup());
  // Stage 10 now has a result, so this call does add points; the next one brings them to the 360
  // that show the interstitial.
  EXPECT_FALSE(main->SetFullAds(0));
  EXPECT_TRUE(main->SetFullAds(1));  // 360 points: shown and restarted
  EXPECT_EQ(main->adsFullPoint, 0);

  // Declined: the next prompt is at stage 15, which is not reached, so counting stops again.
  ASSERT_TRUE(main->SetReview(false));
  EXPECT_EQ(SavedRecord().reviewCount, 1);
  EXPECT_FALSE(main->GetCanReviewPopup());
  EXPECT_FALSE(main->SetFullAds(0));
  EXPECT_EQ(main->adsFullPoint, 0);
}

TEST_F(ProgressRules, AcceptedReviewSkipsTheNextPromptAndInterstitialsAreAlwaysCounted) {
  ASSERT_TRUE(main->ClearStage(10, 1));
  ASSERT_TRUE(main->SetReview(true));
  // Accepting moves the count on by two, where declining in the test above moves it by one.
  EXPECT_EQ(user().reviewCount, 2);
  // No prompt is due here either, yet points are counted, unlike after a refusal: the second call
  // of kind 2 gets an interstitial shown.
  EXPECT_FALSE(main->GetCanReviewPopup());
  EXPECT_FALSE(main->SetFullAds(2));
  EXPECT_TRUE(main->SetFullAds(2));
}

// The review is accepted first so that counting is running. The points can then stay at 0 only
// because of the kind, not because the review gate is closed.
TEST_F(ProgressRules, InterstitialKindsOutsideTheListNeverCount) {
  ASSERT_TRUE(main->ClearStage(10, 1));
  ASSERT_TRUE(main->SetReview(true));
  for (int kind : {-1, 3, 100}) {
    EXPECT_FALSE(main->SetFullAds(kind));
    EXPECT_EQ(main->adsFullPoint, 0) << kind;
  }
}

TEST_F(ProgressRules, VideoRewardIsStoredEvenWhenNoVideoIsReady) {
  // The answer is false as no video is ready, but the kind and its value are kept and can be read
  // at indexes 0 and 1. Index 3 is outside the stored values and reads as -1.
  EXPECT_FALSE(main->ShowVideoAds(ADREWARDTYPE::BUYCAR, 3, 0));
  EXPECT_EQ(main->GetAdRewardValue(0), static_cast<int>(ADREWARDTYPE::BUYCAR));
  EXPECT_EQ(main->GetAdRewardValue(1), 3);
  EXPECT_EQ(main->GetAdRewardValue(3), -1);
  main->SetVideoAds(true, 0);  // only index 1 reports readiness
  EXPECT_FALSE(main->GetReadyVideoAds());
  main->SetVideoAds(true, 1);
  EXPECT_TRUE(main->GetReadyVideoAds());
  EXPECT_TRUE(main->ShowVideoAds(ADREWARDTYPE::GOLD, 50, 0));
}

TEST_F(ProgressRules, VideoRewardsPayByKind) {
  // value1 and value2 mean something different for each kind: an amount of gold, a car, or for an
  // upgrade the value2 of 3 that lands in the fourth component, w.
  struct Case {
    const char* name;
    ADREWARDTYPE type;
    int value1, value2;
    std::function<void(const UserInfo&)> check;
  } cases[] = {
      {"gold", ADREWARDTYPE::GOLD, 50, 0, [](const UserInfo& u) { EXPECT_EQ(u.gold, 150); }},
      {"car", ADREWARDTYPE::BUYCAR, 3, 0, [](const UserInfo& u) { EXPECT_TRUE(u.carList[3]); }},
      {"video-only upgrade", ADREWARDTYPE::UPGRADE, 0, 3,
       [](const UserInfo& u) { EXPECT_EQ(u.carUpgradeList[0], Vec4(0, 0, 0, 1)); }},
      {"continue", ADREWARDTYPE::CONTINUE, 0, 0, [](const UserInfo& u) { EXPECT_EQ(u.gold, 100); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UserInfo before = user();
    main->SetVideoAds(true, 1);
    main->ShowVideoAds(c.type, c.value1, c.value2);
    ASSERT_TRUE(main->GetVideoAdsReward());
    // Paying uses up the readiness, which is why every case sets it again before its video.
    EXPECT_FALSE(main->adsVideoReady2);
    EXPECT_EQ(SavedRecord(), user());
    // Each kind costs exactly one write, even the continue, which changes no gold.
    EXPECT_EQ(user().saveCount, before.saveCount + 1);
    c.check(user());
    // Only memory is put back. The file still holds this case's payout until the next case
    // overwrites it, and the save count starts again from the same value.
    user() = before;
  }
}

TEST_F(ProgressRules, UnknownVideoRewardChangesNothing) {
  main->SetVideoAds(true, 1);
  // 7 is cast in as a kind the payout does not know.
  main->ShowVideoAds(static_cast<ADREWARDTYPE>(7), 50, 0);
  EXPECT_FALSE(main->GetVideoAdsReward());
  // The readiness is not used up, and no file has come into being: a refused payout does not
  // write.
  EXPECT_TRUE(main->adsVideoReady2);
  EXPECT_FALSE(RecordFile().has_value());
}

TEST_F(ProgressRules, ItemsGoldAndResults) {
  SetGold(200);
  ASSERT_TRUE(main->BuyItem(0));
  EXPECT_EQ(user().gold, 0);
  // The pack costs the full 200 and adds one item to the three of a new record.
  EXPECT_EQ(main->GetItem(0), 4);
  // A kind the list has no entry for reads as none owned, without lengthening the list, as the
  // saved list of one entry shows below.
  EXPECT_EQ(main->GetItem(1), 0);
  ASSERT_TRUE(main->UseItem(0));
  EXPECT_EQ(SavedRecord().itemList, std::vector<int32_t>{3});
  ASSERT_TRUE(main->BuyInapp(5));
  ASSERT_TRUE(main->ClearChallenge(4));
  ASSERT_TRUE(main->ClearMulti(true));
  // The pack left 0 gold, so the sum is the purchase's 15000, 4 for the challenge and the
  // two-player reward.
  EXPECT_EQ(SavedRecord().gold, 15000 + 4 + MetaInfo::multiReward);
  user().score = {};  // a record from before the score slots existed
  ASSERT_TRUE(main->SetAddScore(1, 3));
  // The empty list grows up to slot 1 and the slot before it is filled with 0.
  EXPECT_EQ(SavedRecord().score, (std::vector<int32_t>{0, 3}));
}

// Every refusal leaves the record in memory and the file byte for byte as they were.
TEST_F(ProgressRules, RefusalsChangeNothing) {
  // Each row holds a name, a step that prepares the record, or nullptr where a new record will do,
  // and the call that must be refused. Several rows sit just outside a limit: 0 and 4 stars around
  // 1 to 3, coin 31 after bit 30, and the stage after the last, counted from one. The time reward
  // is blocked by a last time at the int64_t maximum, which no clock reading can exceed.
  ExpectRefusalsChangeNothing({
      {"use an item with none left", [](MainManager& m) { m.GetUserInfo().itemList = {0}; },
       [](MainManager& m) { return m.UseItem(0); }},
      {"use an item kind the list lacks", nullptr, [](MainManager& m) { return m.UseItem(1); }},
      {"use a negative item kind", nullptr, [](MainManager& m) { return m.UseItem(-1); }},
      {"buy an item pack without gold", nullptr, [](MainManager& m) { return m.BuyItem(0); }},
      {"buy an item pack that does not exist", nullptr, [](MainManager& m) { return m.BuyItem(3); }},
      {"continue without gold", nullptr, [](MainManager& m) { return m.ContinueGame(0); }},
      {"a purchase that does not exist", nullptr, [](MainManager& m) { return m.BuyInapp(6); }},
      {"stage 0", nullptr, [](MainManager& m) { return m.ClearStage(0, 3); }},
      {"a stage beyond the table", nullptr, [](MainManager& m) { return m.ClearStage(kStageCountInTable + 1, 3); }},
      {"no stars", nullptr, [](MainManager& m) { return m.ClearStage(1, 0); }},
      {"four stars", nullptr, [](MainManager& m) { return m.ClearStage(1, 4); }},
      {"coin of stage 0", nullptr, [](MainManager& m) { return m.GetStageCoinItem(0, 0); }},
      {"coin bit past the int", nullptr, [](MainManager& m) { return m.GetStageCoinItem(1, 31); }},
      {"negative coin", nullptr, [](MainManager& m) { return m.GetStageCoinItem(1, -1); }},
      {"time reward taken", [](MainManager& m) { m.GetUserInfo().lastAccessTimeReward = 0x7FFF'FFFF'FFFF'FFFF; },
       [](MainManager& m) { return m.GetTimeReward(); }},
      {"score slot 2", nullptr, [](MainManager& m) { return m.SetAddScore(2, 1); }},
      {"a lost two-player run", nullptr, [](MainManager& m) { return m.ClearMulti(false); }},
  });
}

TEST_F(ProgressRules, AFailedWriteLeavesTheRecordInMemoryAsItWas) {
  ASSERT_TRUE(main->ClearStage(1, 1));
  const UserInfo before = user();
  // A file where the record's folder should be makes every write fail.
  std::filesystem::remove_all(dir.path() / "Json");
  std::ofstream(dir.path() / "Json") << "not a folder";
  EXPECT_FALSE(main->ClearStage(2, 3));
  EXPECT_FALSE(main->BuyInapp(0));
  // Neither the stage nor the purchase may linger in memory, or play would go on with progress
  // that the file lacks.
  EXPECT_EQ(user(), before);
}

TEST_F(ProgressRules, CountersStopAtTheTopOfTheirRangeInsteadOfTurningNegative) {
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  // Stage 1 pays 10 where only 5 fit, so a plain addition would overflow, which is undefined for
  // signed integers. The counters below start at the top or one short of it for the same reason.
  user().gold = kTop - 5;
  user().saveCount = kTop - 1;
  user().reviewCount = kTop;
  user().score = {kTop, kTop - 1};
  ASSERT_TRUE(main->ClearStage(1, 3));
  ASSERT_TRUE(main->BuyInapp(0));
  ASSERT_TRUE(main->SetReview(true));
  ASSERT_TRUE(main->SetAddScore(0, 1));
  ASSERT_TRUE(main->SetAddScore(1, 5));
  // The first call already passes the top because the record starts with three items; the second
  // starts from the top itself.
  main->AddItem(0, kTop);
  main->AddItem(0, kTop);
  EXPECT_EQ(user().gold, kTop);
  EXPECT_EQ(user().saveCount, kTop);
  EXPECT_EQ(user().reviewCount, kTop);
  EXPECT_EQ(user().score, (std::vector<int32_t>{kTop, kTop}));
  EXPECT_EQ(user().itemList[0], kTop);
  EXPECT_EQ(SavedRecord().gold, kTop);
}

TEST_F(ProgressRules, SettingsAreWrittenWhenChanged) {
  // Starting up with default settings writes no file; the first change does.
  EXPECT_FALSE(DataFile("hardwareInfo.json").has_value());
  main->SetControlType(1);
  main->SetCameraType(2, 0.5f, -1.f);
  main->SetAudioBgm(false);
  main->SetAudioEff(false);
  // A missing file becomes empty text, so the test ends at the assertion below instead of reading
  // an empty optional.
  const std::optional<HardWareInfo> saved = HardWareInfo::FromJson(DataFile("hardwareInfo.json").value_or(""));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->controlType, 1);
  EXPECT_EQ(main->GetControlType(), 1);
  EXPECT_EQ(saved->cameraType, 2);
  EXPECT_EQ(saved->cameraYRot, 0.5f);
  EXPECT_FALSE(saved->sound_bgm);
  EXPECT_FALSE(saved->sound_eff);
  // Switching the sound off also silences the audio manager at once, not just at the next start.
  EXPECT_EQ(AudioManager::Instance()->VolumeBGM(), 0.f);
  EXPECT_EQ(AudioManager::Instance()->VolumeSFX(), 0.f);
}

TEST_F(ProgressRules, ASettingThatCannotBeWrittenIsAnsweredAndLoggedButKept) {
  // A file where the record's folder should be makes every write fail.
  std::filesystem::remove_all(dir.path() / "Json");
  std::ofstream(dir.path() / "Json") << "not a folder";
  LogCapture log;
  EXPECT_FALSE(main->SetControlType(1));
  EXPECT_FALSE(main->SetAudioBgm(false));
  EXPECT_TRUE(log.Contains("control layout could not be written"));
  // Unlike the progress record, a setting is not rolled back when its write fails: the choice
  // holds for the running game and false tells the caller that it was not stored.
  EXPECT_EQ(main->GetControlType(), 1);
  EXPECT_FALSE(main->GetAudioBgm());
  // With the blocking file gone the same call succeeds, so the write creates the missing folder
  // itself.
  std::filesystem::remove(dir.path() / "Json");
  EXPECT_TRUE(main->SetControlType(0));
}

TEST_F(ProgressRules, EffectsSwitchTheRunningCarsEngineSounds) {
  // The switch is expected to find the object by this name and to turn its children on and off, so
  // the child is the one checked.
  GameObject* engineAudio = GameObject::Create("EngineAudio");
  GameObject* idle = GameObject::Create("Idle", &engineAudio->transform());
  main->SetAudioEff(false);
  EXPECT_FALSE(idle->activeSelf());
  main->SetAudioEff(true);
  EXPECT_TRUE(idle->activeSelf());
}

TEST_F(ProgressRules, SubstituteOpponentNamesAndMaps) {
  // One answer would say little about the range, so many are drawn.
  for (int i = 0; i < 200; ++i) {
    const int stage = main->GetMultiStage();
    EXPECT_TRUE(stage >= 1 && stage <= MetaInfo::multiStageCount) << stage;
    const std::string name = main->GetMultiFakeName();
    const size_t digits = name.find_first_of("0123456789");
    ASSERT_NE(digits, std::string::npos) << name;
    const std::string number = name.substr(digits);
    EXPECT_LE(number.size(), 3u) << name;
    // The number after the name has at most three characters and no leading zero: "0" and "57"
    // pass, "057" does not.
    EXPECT_TRUE(number == "0" || number[0] != '0') << name;
  }
}

TEST_F(ProgressRules, AchievementsStopAtTheFirstUnreachedRow) {
  LogCapture log;
  main->CheckAchievement(0);
  EXPECT_EQ(log.Count("achievement unlock"), 0);
  ASSERT_TRUE(main->ClearStage(10, 1));  // also grants car 1 and car 4 by progress
  // Drops what the clear itself logged, so that only the lines of the check below are counted.
  log.Clear();
  main->CheckAchievement(0);
  EXPECT_EQ(log.Count("achievement unlock"), 2 + 1);  // STAGE1, STAGE10, BUYCAR1
}

}  // namespace
