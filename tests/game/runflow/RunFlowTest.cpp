/*
 * Plays whole runs of the game, from their start to the result popup or the next scene. Each test
 * starts a run through the fixture's Start(), moves it on with RunSeconds() or by calling the run
 * controller directly, then reads the phase, the popups and the `progress` record of what was paid
 * or stored. Where a result popup is answered, Result() comes before Choose(). The play clock
 * falls in steps of 0.25 seconds, which the exact times rest on, and tests over several cases call
 * Start() anew for each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "RunFlowFixture.h"

#include "game/screens/MainScene.h"
#include "game/services/AdaptManager.h"
#include "game/stage/RunText.h"

using namespace holm;
using namespace holm::runtest;

namespace {

const std::string kGoalStage = Description(24, Missions("GoalMObject", 1));

TEST_F(RunFlowTest, TimeRunsOutAfterNinetySevenStepsAndTheStageIsLost) {
  GameView& run = Start(GameMode::GM_STAGE, 2, kGoalStage);
  ASSERT_EQ(run.GetGamePhase(), GamePhase::GP_PLAYING);
  EXPECT_EQ(run.playTime(), 24.f);
  RunSeconds(24.1f);  // 96 steps: the clock stands at 0 and still runs
  EXPECT_EQ(run.playTime(), 0.f);
  EXPECT_EQ(run.GetGamePhase(), GamePhase::GP_PLAYING);
  RunSeconds(0.3f);
  EXPECT_EQ(run.playTime(), -0.25f);
  EXPECT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);

  const Options result = Result();
  EXPECT_EQ(Time::timeScale(), 0.f);
  // The fallback given to Get() is the opposite of the expected value, so a result with no "win"
  // entry fails here instead of passing by default.
  EXPECT_FALSE(result.Get<bool>("win", true));
  EXPECT_EQ(result.Get<int>("stageNum"), 2);
  EXPECT_EQ(result.Get<int>("continue"), 200);
  EXPECT_TRUE(result.Get<bool>("isAdsRewardContinueOpen"));
  for (const char* callback : {"retry", "next", "exit", "adsContinue"})
    EXPECT_TRUE(result.Is<LambdaFunc>(callback)) << callback;
  // A lost stage must leave no clear behind, or the player would be credited with a stage that was
  // not finished.
  EXPECT_TRUE(progress->clears.empty());
  const std::vector<std::string> events = AnalyticsLines();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], R"({"event":"StageEnter","parameters":{"StageNo":"2"}})");
  EXPECT_EQ(events[1], R"({"event":"StageResult","parameters":{"StageNo":"2","Item":"0","Continue":"0"}})");
}

// Two star values are kept apart: "star2" is what this run earned, while the stored clear holds
// the better of old and new. With 7 seconds left and a best of 3, the run shows 2 but 3 is
// recorded. Of the 20 seconds, 12 left earn three stars, 7 earn two and 3 earn one.
TEST_F(RunFlowTest, AClearedStageEarnsStarsByTheTimeLeft) {
  struct Case {
    float secondsLeft;
    int best;
    int stars;
    int recorded;
  };
  const Case cases[] = {{12, 0, 3, 3}, {7, 0, 2, 2}, {7, 3, 2, 3}, {3, 1, 1, 1}};
  OnFreshRuns(cases, [&](const Case& c) {
    SCOPED_TRACE(c.secondsLeft);
    progress->bestStars = c.best;
    progress->gold = 100;
    GameView& run = Start(GameMode::GM_STAGE, 5, Description(20, Missions("GoalMObject", 1)));
    // For 12 seconds left this waits 8.1: 32 steps of 0.25 bring 20 down to 12, and the extra 0.1
    // keeps the wait from ending just short of the last step.
    RunSeconds(20 - c.secondsLeft + 0.1f);
    ASSERT_EQ(run.playTime(), c.secondsLeft);
    ClearFirstMission();
    EXPECT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);
    const Options result = Result();
    EXPECT_TRUE(result.Get<bool>("win"));
    EXPECT_EQ(result.Get<int>("star2"), c.stars);
    EXPECT_EQ(result.Get<int>("star"), c.best);
    EXPECT_EQ(result.Get<int>("gold"), 100);
    // "gold" is the amount before the run and "gold2" the amount after it. The clear pays 50 in
    // all four cases, whatever stars were earned.
    EXPECT_EQ(result.Get<int>("gold2"), 150);
    EXPECT_EQ(result.Get<float>("prevLevel"), 1.25f);
    EXPECT_EQ(result.Get<int>("time"), static_cast<int>(c.secondsLeft));
    for (const char* callback : {"retry", "next", "exit"}) EXPECT_TRUE(result.Is<LambdaFunc>(callback)) << callback;
    EXPECT_FALSE(result.Has("adsContinue"));
    EXPECT_EQ(progress->clears, (std::vector<std::pair<int, int>>{{5, c.recorded}}));
  });
}

// A cleared parking mission leaves the group, so the list shrinks from three children to two and
// the next mission, now in front, is switched on. Clearing the first child three times therefore
// walks through them in order, and only the third clear ends the run.
TEST_F(RunFlowTest, ParkingMissionsCountDownAndAreDoneOneAfterAnother) {
  GameView& run = Start(GameMode::GM_STAGE, 4, Description(60, Missions("ParkingMObject", 3)));
  Transform* missions = _world->group("MissionObject");
  EXPECT_EQ(run.missionType(), 1);
  EXPECT_EQ(run.remainMissionCount(), 3);
  EXPECT_EQ(run.remainMissionCountMax(), 3);
  // Reads the children afresh on each call, since a clear removes one. The length of the returned
  // list is thus checked along with the flags.
  auto activeMissions = [&] {
    std::vector<bool> active;
    for (Transform* child : missions->children()) active.push_back(child->gameObject().activeSelf());
    return active;
  };
  EXPECT_EQ(activeMissions(), (std::vector<bool>{true, false, false}));
  ClearFirstMission();
  EXPECT_EQ(run.remainMissionCount(), 2);
  EXPECT_EQ(activeMissions(), (std::vector<bool>{true, false}));
  ClearFirstMission();
  EXPECT_EQ(run.GetGamePhase(), GamePhase::GP_PLAYING);
  ClearFirstMission();
  EXPECT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);
  EXPECT_TRUE(Result().Get<bool>("win"));
}

TEST_F(RunFlowTest, ParkingSpacesAndGuideArrowsGetAPointMarker) {
  // The prefabs are written before Start(), because the run builds its missions from them. Both
  // mission kinds must then carry a ParticleGenerator child two units above their own origin.
  Write("Prefabs/Ingame/MissionObject/ParkingMObject", R"({ "components": [{ "type": "ParkingArea" }] })");
  Write("Prefabs/Ingame/MissionObject/ArrowMObject", R"({ "components": [{ "type": "ArrowObject" }] })");
  Write("Prefabs/Particle/ParticleGenerator", R"({ "components": [{ "type": "ParticleGenerator" }] })");
  Write("Prefabs/Particle/Particle_Point", R"({ "name": "Particle_Point" })");
  // An arrow chain at the end of the list stays a mission object of its own.
  Start(GameMode::GM_STAGE, 4, Description(60, Missions("ParkingMObject", 1) + ", " + Missions("ArrowMObject", 1)));
  Transform* missions = _world->group("MissionObject");
  ASSERT_EQ(missions->childCount(), 2);
  for (Transform* child : missions->children()) {
    const Transform* marker = child->Find("ParticleGenerator");
    ASSERT_NE(marker, nullptr) << child->gameObject().name;
    EXPECT_EQ(marker->localPosition(), Vec3(0, 2, 0));
  }
}

TEST_F(RunFlowTest, OneCrashEndsARunInEveryMode) {
  struct Case {
    GameMode mode;
    int stage;
  };
  OnFreshRuns({Case{GameMode::GM_STAGE, 3}, Case{GameMode::GM_CHALLENGE, 1}, Case{GameMode::GM_MULTI, 7}},
              [&](const Case& c) {
                SCOPED_TRACE(static_cast<int>(c.mode));
                GameView& run = Start(c.mode, c.stage, kGoalStage, Options().Set("name1", "me").Set("name2", "you"));
                ASSERT_EQ(run.GetGamePhase(), GamePhase::GP_PLAYING);
                // A life at no crashes keeps the count at 0, so it cannot buy a second crash.
                run.GetItem(ItemType::life, 0);
                // Coins 0 and 1 are collected before the crash to show what becomes of them. The
                // stage keeps both, as pairs of stage number and coin, while the challenge stores
                // neither.
                run.GetItem(ItemType::coin, 0);
                run.GetItem(ItemType::coin, 1);
                run.AddCrashCount(Vec3(0));
                EXPECT_EQ(run.GetCrashCount(), 1);
                EXPECT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);
                run.AddCrashCount(Vec3(0));
                EXPECT_EQ(run.GetCrashCount(), 1) << "crashes after the end are not counted";
                const Options result = Result();
                EXPECT_FALSE(result.Get<bool>("win", true));
                EXPECT_EQ(result.Get<GameMode>("mode"), c.mode);
                EXPECT_EQ(Time::timeScale(), 0.f);
                // The check type follows the mode: 0 for a stage, 1 for a two-player run, 2 for a
                // challenge. Comparing against one-element lists also proves that the second crash
                // did not set off another round of checks.
                const int checkType = c.mode == GameMode::GM_STAGE ? 0 : c.mode == GameMode::GM_MULTI ? 1 : 2;
                EXPECT_EQ(progress->achievementChecks, std::vector<int>{checkType});
                EXPECT_EQ(progress->leaderboardChecks, std::vector<int>{checkType});
                switch (c.mode) {
                  case GameMode::GM_STAGE:
                    EXPECT_EQ(result.Get<int>("continue"), 200);
                    EXPECT_EQ(progress->coins, (std::vector<std::pair<int, int>>{{3, 0}, {3, 1}}));
                    break;
                  case GameMode::GM_CHALLENGE:
                    // The coins of a run that ended by a crash count as none.
                    EXPECT_EQ(progress->challengeClears, std::vector<int>{0});
                    // A crashed challenge still hands in a score, of 0, whereas the lost
                    // two-player run below hands in none.
                    EXPECT_EQ(progress->scores, (std::vector<std::pair<int, int>>{{1, 0}}));
                    EXPECT_FALSE(result.Has("next"));
                    EXPECT_TRUE(progress->coins.empty());
                    break;
                  case GameMode::GM_MULTI:
                    EXPECT_EQ(progress->multiClears, std::vector<bool>{false});
                    EXPECT_EQ(result.Get<std::string>("name1"), "me");
                    EXPECT_EQ(result.Get<std::string>("name2"), "you");
                    EXPECT_TRUE(progress->scores.empty());
                    break;
                }
              });
}

// The orbit view and a failed result say what ended the run, each ending in its own words.
TEST_F(RunFlowTest, TheOrbitViewAndTheFailedResultSayWhatEndedTheRun) {
  struct Case {
    const char* name;
    // The ending is a function because the run it acts on exists only after Start() has been
    // called for the case. The last two endings work through fixture helpers, hence their `this`.
    std::function<void(GameView&)> end;
    TextList reason;
  };
  const Case cases[] = {
      {"crash", [](GameView& run) { run.AddCrashCount(Vec3(0)); }, TextList::END_CRASH},
      {"red light", [](GameView& run) { run.AddFault(Vec3(0), RunFault::RedLight); }, TextList::END_RED_LIGHT},
      {"speeding", [](GameView& run) { run.AddFault(Vec3(0), RunFault::Speeding); }, TextList::END_SPEEDING},
      {"off the road", [](GameView& run) { run.AddFault(Vec3(0), RunFault::FellOff); }, TextList::END_FELL_OFF},
      {"time", [this](GameView&) { RunSeconds(24.5f); }, TextList::END_TIME_UP},
      {"cleared", [this](GameView&) { ClearFirstMission(); }, TextList::END_CLEAR},
  };
  // Collects the text of each ending. Six cases must leave six entries, since a set would fold two
  // equal texts into one.
  std::set<std::string> said;
  OnFreshRuns(cases, [&](const Case& c) {
    SCOPED_TRACE(c.name);
    GameView& run = Start(GameMode::GM_STAGE, 2, kGoalStage);
    c.end(run);
    ASSERT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);
    EXPECT_EQ(run.endingReason(), c.reason);
    const std::string comment = Popup<CameraMovePopup>()->received.Get<std::string>("comment");
    EXPECT_EQ(comment, RunText(c.reason));
    // Two empty strings would satisfy the comparison above, so a text that is missing on both
    // sides is caught here.
    EXPECT_FALSE(comment.empty());
    said.insert(comment);
    const Options result = Result();
    // Only the failed endings are held to a "reason" in the result. For a clear, the comment in
    // the orbit view is the one text checked.
    if (c.reason != TextList::END_CLEAR) {
      EXPECT_EQ(result.Get<std::string>("reason"), comment);
    }
  });
  EXPECT_EQ(said.size(), std::size(cases)) << "every ending reads differently";
}

// The red light ends the run at once, so the crash after it comes too late to replace the reason.
// The 250 gold covers the continue price of 200, which puts the run back in play, and from then on
// a new fault can set a new reason.
TEST_F(RunFlowTest, TheFirstFaultIsTheReasonAndAContinueForgetsIt) {
  progress->gold = 250;
  GameView& run = Start(GameMode::GM_STAGE, 2, Description(40, Missions("GoalMObject", 1)));
  run.AddFault(Vec3(0), RunFault::RedLight);
  run.AddCrashCount(Vec3(0));
  EXPECT_EQ(run.endingReason(), TextList::END_RED_LIGHT);
  Result();
  Choose<GameResultPopup>("next");
  ASSERT_EQ(run.GetGamePhase(), GamePhase::GP_PLAYING);
  run.AddFault(Vec3(0), RunFault::Speeding);
  EXPECT_EQ(run.endingReason(), TextList::END_SPEEDING);
}

// Running out of time is the ending that pays challenge coins, one gold each: three coins take the
// gold from 0 to 3. The result still says "win" is false, just as after a crash, so "win" can't be
// used to tell whether coins were paid.
TEST_F(RunFlowTest, ChallengeCoinsArePaidWhenTheTimeRunsOut) {
  GameView& run = Start(GameMode::GM_CHALLENGE, 1, kGoalStage);
  EXPECT_EQ(run.playTime(), MetaInfo::challengeTime);
  for (int coin = 0; coin < 3; ++coin) run.GetItem(ItemType::coin, coin);
  RunSeconds(61.3f);
  ASSERT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);
  const Options result = Result();
  EXPECT_EQ(progress->challengeClears, std::vector<int>{3});
  EXPECT_EQ(result.Get<int>("gold"), 0);
  EXPECT_EQ(result.Get<int>("gold2"), 3);
  EXPECT_FALSE(result.Get<bool>("win", true));
}

// The crash comes with the clock at 30 and still running, so the continue only has to add its 10
// seconds, giving 40, and take 200 of the 250 gold. If it also started a clock, two would count at
// once and one more second would show 38 instead of 39.
TEST_F(RunFlowTest, AGoldContinueAfterACrashAddsTenSecondsToTheRunningClock) {
  progress->gold = 250;
  GameView& run = Start(GameMode::GM_STAGE, 2, Description(40, Missions("GoalMObject", 1)));
  RunSeconds(10.1f);
  ASSERT_EQ(run.playTime(), 30.f);
  run.AddCrashCount(Vec3(0));
  // The returned options aren't needed here. The call brings the run to its result popup, which
  // Choose() then answers.
  Result();
  Choose<GameResultPopup>("next");
  EXPECT_EQ(run.GetGamePhase(), GamePhase::GP_PLAYING);
  EXPECT_EQ(run.GetCrashCount(), 0);
  EXPECT_EQ(run.playTime(), 40.f);
  EXPECT_EQ(run.continueCount(), 1);
  EXPECT_EQ(progress->gold, 50);
  EXPECT_EQ(Time::timeScale(), 1.f);
  RunSeconds(1.f);
  EXPECT_EQ(run.playTime(), 39.f) << "one clock runs, not two";

  // The second continue costs more than is left: the gold shop, then the result again.
  run.AddCrashCount(Vec3(0));
  Result();
  Choose<GameResultPopup>("next");
  // With 50 gold left and a price of 300, the choice opens the shop for gold and counts no
  // continue. Leaving the shop without buying leads back to the result, with the run still ended.
  auto* shop = Popup<ShopPopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->received.Get<bool>("isGold"));
  EXPECT_EQ(run.continueCount(), 1);
  Choose<ShopPopup>("exit");
  EXPECT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);
  const Options again = Result();
  EXPECT_EQ(again.Get<int>("continue"), 300);
  EXPECT_FALSE(again.Get<bool>("isAdsRewardContinueOpen", true));
  // Once after each of the two crashes, and once more on the way back from the shop.
  EXPECT_EQ(Popup<GameResultPopup>()->shownCount, 3);
}

// Here the clock itself has ended: nine steps take 2 seconds down to -0.25. The continue must
// therefore start a clock again, and it adds the 10 seconds to that negative value, which gives
// 9.75 and not 10.
TEST_F(RunFlowTest, AContinueAfterTheTimeRanOutStartsFromTheNegativeTimePlusTen) {
  GameView& run = Start(GameMode::GM_STAGE, 2, Description(2, Missions("GoalMObject", 1)));
  RunSeconds(2.4f);
  ASSERT_EQ(run.playTime(), -0.25f);
  Result();
  Choose<GameResultPopup>("adsContinue");
  EXPECT_EQ(run.continueAdsCount(), 1);
  EXPECT_EQ(run.playTime(), 9.75f);
  RunSeconds(1.f);
  EXPECT_EQ(run.playTime(), 8.75f);
  // A crash continue now goes on with the new clock and starts no other.
  run.AddCrashCount(Vec3(0));
  Result();
  Choose<GameResultPopup>("adsContinue");
  EXPECT_EQ(run.playTime(), 18.75f);
  RunSeconds(1.f);
  EXPECT_EQ(run.playTime(), 17.75f);
  // From 17.75 it takes 71 steps to reach 0, and the 72nd goes below it. That is exactly 18
  // seconds, so this wait has no spare time in it.
  RunSeconds(18.f);
  EXPECT_EQ(run.GetGamePhase(), GamePhase::GP_GAMEEND);
}

// Holding the car stops the countdown although the run is not paused. The first 1.1 seconds take
// off four steps, from 24 to 23; the next two seconds would take off eight more, yet none is
// counted.
TEST_F(RunFlowTest, TheClockStandsWhileTheCarIsHeld) {
  GameView& run = Start(GameMode::GM_STAGE, 2, kGoalStage);
  auto* car = _world->group("Player")->GetChild(0)->gameObject().GetComponent<ScriptedPlayerCar>();
  ASSERT_NE(car, nullptr);
  RunSeconds(1.1f);
  EXPECT_EQ(run.playTime(), 23.f);
  car->paused = true;
  RunSeconds(2.f);
  EXPECT_EQ(run.playTime(), 23.f);
}

// The pause popup opens in both modes, but only the stage run drops the time scale to 0. A
// two-player run goes on behind its popup, and "multi" tells the popup which of the two it is in.
// After "continue" the scale is 1 either way.
TEST_F(RunFlowTest, PauseStopsTimeExceptInATwoPlayerRun) {
  struct Case {
    GameMode mode;
    float pausedScale;
  };
  OnFreshRuns({Case{GameMode::GM_STAGE, 0.f}, Case{GameMode::GM_MULTI, 1.f}}, [&](const Case& c) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GameView& run = Start(c.mode, 2, kGoalStage);
    run.RunGameAction(GameAction::GA_PAUSE);
    auto* pause = Popup<GamePausePopup>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(Time::timeScale(), c.pausedScale);
    EXPECT_EQ(pause->received.Get<bool>("multi"), c.mode == GameMode::GM_MULTI);
    Choose<GamePausePopup>("continue");
    EXPECT_EQ(Time::timeScale(), 1.f);
  });
}

// This rule belongs to the key alone. GA_PAUSE still opens the popup in a two-player run, as the
// test above shows, while BackKeyAction() does not.
TEST_F(RunFlowTest, TheBackKeyPausesOnlyOutsideTwoPlayerRuns) {
  OnFreshRuns({GameMode::GM_STAGE, GameMode::GM_CHALLENGE, GameMode::GM_MULTI}, [&](GameMode mode) {
    SCOPED_TRACE(static_cast<int>(mode));
    Start(mode, 2, kGoalStage).BackKeyAction();
    EXPECT_EQ(Popup<GamePausePopup>() != nullptr, mode != GameMode::GM_MULTI);
  });
}

// In a two-player run the side that stays connected wins, so the same loss of connection is a win
// or a defeat depending on whose it was, and only the win hands in a score. In the other modes
// either event just opens the pause popup and leaves the run in play.
TEST_F(RunFlowTest, DisconnectsDecideATwoPlayerRunAndPauseOthers) {
  struct Case {
    GameMode mode;
    RECVTYPE event;
    bool ends;
    bool won;
  };
  const Case cases[] = {
      {GameMode::GM_MULTI, RECVTYPE::GAME_ENEMYDISCONNECT, true, true},
      {GameMode::GM_MULTI, RECVTYPE::GAME_SELFDISCONNECT, true, false},
      {GameMode::GM_STAGE, RECVTYPE::GAME_ENEMYDISCONNECT, false, false},
      {GameMode::GM_CHALLENGE, RECVTYPE::GAME_SELFDISCONNECT, false, false},
  };
  OnFreshRuns(cases, [&](const Case& c) {
    SCOPED_TRACE(static_cast<int>(c.event) * 10 + static_cast<int>(c.mode));
    GameView& run = Start(c.mode, 2, kGoalStage);
    // The lost connection arrives as the native side reports it.
    AdaptManager::Instance()->Receive(c.event);
    EXPECT_EQ(run.GetGamePhase(), c.ends ? GamePhase::GP_GAMEEND : GamePhase::GP_PLAYING);
    if (c.ends) {
      EXPECT_EQ(Result().Get<bool>("win", !c.won), c.won);
      EXPECT_EQ(progress->multiClears, std::vector<bool>{c.won});
      EXPECT_EQ(progress->scores.size(), c.won ? 1u : 0u);
    } else {
      EXPECT_NE(Popup<GamePausePopup>(), nullptr);
    }
  });
}

// The ad kind goes by the stage being left, not by the one being loaded: "next" from stage 20
// loads 21 but records kind 0, while any way out of 21 records 1. The challenge records 2 and
// two-player runs -1. A two-player retry loads the lobby instead of the game scene.
TEST_F(RunFlowTest, ResultChoicesBecomeSceneLoads) {
  struct Case {
    const char* name;
    GameMode mode;
    int stage;
    GameAction action;
    const char* scene;
    int loadedStage;  // of the new run controller; 0: the lobby
    int adKind;
  };
  const Case cases[] = {
      {"retry 20", GameMode::GM_STAGE, 20, GameAction::GA_RETRY, "Scene/Game", 20, 0},
      {"next 20", GameMode::GM_STAGE, 20, GameAction::GA_NEXT, "Scene/Game", 21, 0},
      {"retry 21", GameMode::GM_STAGE, 21, GameAction::GA_RETRY, "Scene/Game", 21, 1},
      {"next 21", GameMode::GM_STAGE, 21, GameAction::GA_NEXT, "Scene/Game", 22, 1},
      {"exit 21", GameMode::GM_STAGE, 21, GameAction::GA_EXIT, "Scene/Main", 0, 1},
      {"challenge retry", GameMode::GM_CHALLENGE, 1, GameAction::GA_RETRY, "Scene/Game", 1, 2},
      {"multi retry", GameMode::GM_MULTI, 3, GameAction::GA_RETRY, "Scene/Main", 0, -1},
      {"multi exit", GameMode::GM_MULTI, 3, GameAction::GA_EXIT, "Scene/Main", 0, -1},
  };
  OnFreshRuns(cases, [&](const Case& c) {
    SCOPED_TRACE(c.name);
    GameView& run = Start(c.mode, c.stage, kGoalStage, Options().Set("name1", "me").Set("nation1", "kr"));
    // Forgets the scenes loaded on the way into the run, so that the list compared below holds
    // only what the action loaded.
    loadedScenes.clear();
    run.RunGameAction(c.action);
    engine().RunFrames(4);
    EXPECT_EQ(loadedScenes, std::vector<std::string>{c.scene});
    EXPECT_EQ(progress->fullAdsKinds, std::vector<int>{c.adKind});
    const bool multi = c.mode == GameMode::GM_MULTI;
    // Leaving a two-player run tells the other side; its retry asks the lobby for a new match.
    std::vector<SENDTYPE> expected;
    // The order counts, as the whole list is compared: the running match is left first, and only
    // then is a new one asked for.
    if (multi) expected.push_back(SENDTYPE::GAME_EXIT);
    if (multi && c.action == GameAction::GA_RETRY) expected.push_back(SENDTYPE::GAME_MULTIGAME);
    EXPECT_EQ(matchRequests, expected);
    if (c.loadedStage != 0) {
      // `run` belongs to the scene that was just left, so the new controller is fetched again. It
      // must still be in GP_START, with the mode carried over.
      GameView& next = view();
      EXPECT_EQ(next.stageNumber(), c.loadedStage);
      EXPECT_EQ(next.gameMode(), c.mode);
      EXPECT_EQ(next.GetGamePhase(), GamePhase::GP_START);
    }
  });
}

// Both answers are stored and both lead on to the main scene. The difference is that "yes" also
// sends REVIEW over the bridge, so declining must neither block the exit nor send anything.
TEST_F(RunFlowTest, ADueReviewIsAskedBeforeTheSceneChanges) {
  OnFreshRuns({true, false}, [&](bool accept) {
    SCOPED_TRACE(accept);
    progress->reviewDue = true;
    GameView& run = Start(GameMode::GM_STAGE, 2, kGoalStage);
    loadedScenes.clear();
    run.RunGameAction(GameAction::GA_EXIT);
    auto* message = Popup<MessagePopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->received.Get<MessagePopupType>("type"), MessagePopupType::MP_TYPE_YESNO);
    EXPECT_FALSE(message->received.Get<bool>("ads", true));
    // Four frames are enough for the load once the popup is answered, so an empty list after the
    // same four frames shows that the question is what holds it back.
    engine().RunFrames(4);
    EXPECT_TRUE(loadedScenes.empty()) << "nothing loads before the answer";
    Choose<MessagePopup>(accept ? "yes" : "no");
    engine().RunFrames(4);
    EXPECT_EQ(progress->reviewAnswers, std::vector<bool>{accept});
    EXPECT_EQ(loadedScenes, std::vector<std::string>{MainScene::GetScenePath()});
    const bool reviewSent = std::any_of(bridgeLog->begin(), bridgeLog->end(), [](const shelltest::BridgeCall& call) {
      return call.type == static_cast<int>(SENDTYPE::REVIEW);
    });
    EXPECT_EQ(reviewSent, accept);
  });
}

// With no item in stock the action counts no use. It stops time while the shop is open, and
// leaving the shop without buying sets time going again.
TEST_F(RunFlowTest, UsingTheItemNeedsAnItemElseTheItemShopPauses) {
  GameView& run = Start(GameMode::GM_STAGE, 2, kGoalStage);
  run.RunGameAction(GameAction::GA_ITEMUSE);
  auto* shop = Popup<ShopPopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->received.Get<bool>("isItem"));
  EXPECT_EQ(Time::timeScale(), 0.f);
  Choose<ShopPopup>("exit");
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_EQ(run.itemUseCount(), 0);

  // With one in stock the same action takes it and starts an item clock of 15 seconds. The use
  // stays counted after that clock has run down to 0.
  progress->items = 1;
  run.RunGameAction(GameAction::GA_ITEMUSE);
  EXPECT_EQ(run.itemUseCount(), 1);
  EXPECT_EQ(progress->items, 0);
  EXPECT_EQ(run.itemTime(), 15.f);
  RunSeconds(15.2f);
  EXPECT_EQ(run.itemTime(), 0.f);
}

// Each mode is given stage 9, but only the stage event carries it. The lists are compared whole,
// so entering a run must log exactly one event.
TEST_F(RunFlowTest, EntryEventsByMode) {
  struct Case {
    GameMode mode;
    const char* line;
  };
  const Case cases[] = {
      {GameMode::GM_STAGE, R"({"event":"StageEnter","parameters":{"StageNo":"9"}})"},
      {GameMode::GM_CHALLENGE, R"({"event":"ChallengeEnter","parameters":{"Classic":"1"}})"},
      {GameMode::GM_MULTI, R"({"event":"MultiplayEnter","parameters":{"Multiplay":"1"}})"},
  };
  OnFreshRuns(cases, [&](const Case& c) {
    SCOPED_TRACE(c.line);
    Start(c.mode, 9, kGoalStage);
    EXPECT_EQ(AnalyticsLines(), std::vector<std::string>{c.line});
  });
}

// Stage 1 has no start popup and is in play as soon as Start() returns. The tutorial then holds it
// in two ways, by a time scale of 0.1 and by pausing the car.
TEST_F(RunFlowTest, TheFirstStageStartsAtOnceWithTheTutorialHoldingTheWorld) {
  GameView& run = Start(GameMode::GM_STAGE, 1, kGoalStage);
  EXPECT_EQ(Popup<MultiStartPopup>(), nullptr);
  EXPECT_EQ(run.GetGamePhase(), GamePhase::GP_PLAYING);
  EXPECT_TRUE(run.isTutorial());
  EXPECT_TRUE(run.GetTutorialPause());
  RunSeconds(0.3f);  // the loader's own time scale of 1 lasts until the clock's next redraw
  EXPECT_EQ(Time::timeScale(), 0.1f);
  auto* car = _world->group("Player")->GetChild(0)->gameObject().GetComponent<ScriptedPlayerCar>();
  EXPECT_TRUE(car->paused);
  RunSeconds(3.f);
  EXPECT_EQ(run.playTime(), 24.f) << "the held car stops the clock";
}

}  // namespace

namespace {

// Zero is the edge between the two kinds of continue: below it the clock has ended and must be
// started again, at it the clock still runs and only needs more time. Taking 0 for run out would
// start a second clock, and one second later 8 would show instead of 9. The gold is exactly the
// price of 200, which is enough.
TEST_F(RunFlowTest, AContinueWithTheClockStandingAtZeroKeepsOneClock) {
  progress->gold = 200;
  GameView& run = Start(GameMode::GM_STAGE, 2, kGoalStage);
  RunSeconds(24.1f);
  ASSERT_EQ(run.playTime(), 0.f);
  run.AddCrashCount(Vec3(0));
  Result();
  Choose<GameResultPopup>("next");
  EXPECT_EQ(run.playTime(), 10.f);
  RunSeconds(1.f);
  EXPECT_EQ(run.playTime(), 9.f);
}

}  // namespace

namespace {

// The units are single cars, not mission objects: two paths with three distances each make 6.
// Unlike parking missions, which take turns, the paths are all active together.
TEST_F(RunFlowTest, OvertakingUnitsAreTheCarsOfEveryMissionPath) {
  Write(
      "Prefabs/Ingame/MissionObject/CarMObject",
      R"({ "components": [{ "type": "CarPathObject", "isMission": true, "distanceTravelledList": [100, 200, 300] }] })");
  GameView& run = Start(GameMode::GM_STAGE, 6, Description(60, Missions("CarMObject", 2)));
  EXPECT_EQ(run.missionType(), 2);
  EXPECT_EQ(run.remainMissionCountMax(), 6);
  EXPECT_EQ(run.remainMissionCount(), 6);
  Transform* missions = _world->group("MissionObject");
  for (Transform* path : missions->children()) EXPECT_TRUE(path->gameObject().activeSelf()) << "car paths always run";
  // The first path's cars are on the road; one is overtaken and leaves it.
  Transform* first = missions->GetChild(0);
  ASSERT_EQ(first->childCount(), 3u);
  // The car has to be gone before RefreshMission() counts again on the next line. The remaining
  // count then drops to 5, while the maximum keeps the 6 it had at the start.
  DestroyImmediate(&first->GetChild(0)->gameObject());
  run.RefreshMission(false, true);
  EXPECT_EQ(run.remainMissionCount(), 5);
  EXPECT_EQ(run.remainMissionCountMax(), 6);
}

// About 5 of the first 15 seconds are used when the second item adds its 15, so some 25 remain.
// The tolerance of 0.11 allows for where the item clock stands after 5.05 seconds.
TEST_F(RunFlowTest, AnotherItemWhileOneRunsAddsItsTimeToTheSameClock) {
  progress->items = 2;
  GameView& run = Start(GameMode::GM_STAGE, 2, Description(60, Missions("GoalMObject", 1)));
  run.RunGameAction(GameAction::GA_ITEMUSE);
  RunSeconds(5.05f);
  run.RunGameAction(GameAction::GA_ITEMUSE);
  EXPECT_NEAR(run.itemTime(), 25.f, 0.11f);
  // This leaves about one second on a single clock. Two clocks taking time off the same value
  // would have emptied it after roughly 12.5 seconds. The final 1.2 is enough even if the start
  // was 25.11.
  RunSeconds(24.f);
  EXPECT_GT(run.itemTime(), 0.f) << "one item clock, not two";
  RunSeconds(1.2f);
  EXPECT_EQ(run.itemTime(), 0.f);
  EXPECT_EQ(run.itemUseCount(), 2);
}

}  // namespace
