/*
 * Closes a finished run: stops game time, opens the result popup and then checks the achievements
 * and leaderboard of the mode. Show picks one path per mode, and wins, challenge runs and
 * two-player runs are booked in the progress before the popup opens. The popup gets its buttons as
 * callbacks, each passing a game action to _run.
 */
#include "game/stage/ResultPresenter.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "game/services/AdaptManager.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

// The achievement and leaderboard kinds of the three modes.
constexpr int kStageBoard = 0;
constexpr int kMultiBoard = 1;
constexpr int kChallengeBoard = 2;
// The score slots of SetAddScore.
constexpr int kMultiScore = 0;
// Slots are numbered apart from the boards: challenge is slot 1 here but board 2 above, so the two
// sets can't be interchanged.
constexpr int kChallengeScore = 1;

constexpr const char* kResultView = "GameResultPopup";

}  // namespace

void ResultPresenter::Show(const FinishedRun& outcome) const {
  switch (outcome.mode) {
    case GameMode::GM_STAGE:
      ShowStageResult(outcome);
      return;
    case GameMode::GM_CHALLENGE:
      ShowChallengeResult(outcome);
      return;
    case GameMode::GM_MULTI:
      ShowMultiResult(outcome);
      return;
  }
}

LambdaFunc ResultPresenter::Action(GameAction action, Options options) const {
  // Holds its own copies of _run and the options, because the popup calls it after this function
  // has returned.
  return [run = _run, action, options = std::move(options)] { run(action, options); };
}

Options ResultPresenter::CommonOptions(const FinishedRun& outcome, Options base) const {
  // Set on top of the base, so these three entries replace any the caller put there under the same
  // names.
  base.Set("mode", outcome.mode).Set("retry", Action(GameAction::GA_RETRY)).Set("exit", Action(GameAction::GA_EXIT));
  return base;
}

void ResultPresenter::ShowStageResult(const FinishedRun& outcome) const {
  Time::SetTimeScale(0);
  Options result = CommonOptions(outcome);
  result.Set("stageNum", outcome.stageNumber);
  if (outcome.won) {
    // Gold, best stars and level are read before ClearStage books the win, so that the popup gets
    // the earlier values beside the new ones.
    const int gold = _progress->GetUserGold();
    const int best = _progress->GetStageStar(outcome.stageNumber);
    const float level = _progress->GetLevel(_progress->GetCarIndex());
    // A poorer run can't lower the record: with a best of 3 and 2 stars lit, 3 is booked, while
    // the popup still gets 2 as "star2".
    _progress->ClearStage(outcome.stageNumber, std::max(outcome.litStars, best));
    result.Set("win", true).Set("gold", gold).Set("gold2", _progress->GetUserGold());
    result.Set("star", best).Set("star2", outcome.litStars).Set("prevLevel", level);
    result.Set("time", static_cast<int>(outcome.playTime));
    result.Set("next", Action(GameAction::GA_NEXT));
  } else {
    result.Set("win", false).Set("continue", _progress->ContinueGold(outcome.continueCount));
    result.Set("reason", outcome.reason);
    // True only while no continue of either sort has been used: 0 + 0 offers it, 1 + 0 doesn't.
    result.Set("isAdsRewardContinueOpen", outcome.continueCount + outcome.continueAdsCount == 0);
    result.Set("next", Action(GameAction::GA_CONTINUE, Options().Set("isAdsReward", false)));
    // Same action as "next" above; only the isAdsReward flag tells the receiver which button was
    // used.
    result.Set("adsContinue", Action(GameAction::GA_CONTINUE, Options().Set("isAdsReward", true)));
  }
  UIManager::Instance()->Show(kResultView, result);
  _progress->CheckAchievement(kStageBoard);
  _progress->CheckLeaderboard(kStageBoard);
  AdaptManager::Instance()->SendFirebaseEvent(
      "StageResult", {{"StageNo", std::to_string(outcome.stageNumber)},
                      {"Item", std::to_string(outcome.itemUseCount)},
                      {"Continue", std::to_string(outcome.continueCount + outcome.continueAdsCount)}});
}

void ResultPresenter::ShowChallengeResult(const FinishedRun& outcome) const {
  const int gold = _progress->GetUserGold();
  // Booked between the two gold readings, so their difference is what the challenge changed.
  _progress->ClearChallenge(outcome.missionClearCount);
  const int gold2 = _progress->GetUserGold();
  Time::SetTimeScale(0);
  Options result = CommonOptions(outcome);
  result.Set("gold", gold).Set("gold2", gold2).Set("win", outcome.won);
  UIManager::Instance()->Show(kResultView, result);
  _progress->SetAddScore(kChallengeScore, outcome.missionClearCount);
  _progress->CheckAchievement(kChallengeBoard);
  _progress->CheckLeaderboard(kChallengeBoard);
}

void ResultPresenter::ShowMultiResult(const FinishedRun& outcome) const {
  Time::SetTimeScale(0);
  Options result = CommonOptions(outcome, outcome.names);
  result.Set("win", outcome.won).Set("isRealMulti", outcome.isRealMulti);
  _progress->ClearMulti(outcome.won);
  UIManager::Instance()->Show(kResultView, result);
  // Only a win adds to the score, by 1; the checks below run after a loss too.
  if (outcome.won) _progress->SetAddScore(kMultiScore, 1);
  _progress->CheckAchievement(kMultiBoard);
  _progress->CheckLeaderboard(kMultiBoard);
}

}  // namespace holm
