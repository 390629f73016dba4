#pragma once
// The stage-side rules that need only the player record: stars, coin pickups, continue prices, review
// prompts and the time reward. Stage numbers are 1-based; stage n lives at index n - 1.
#include <cstdint>

#include "game/progress/UserInfo.h"

namespace holm {

class StageProgressRules {
 public:
  // Coin pickups are bits of one int32 per stage.
  static constexpr int kCoinBits = 31;
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  static bool IsStageNumber(int stageNumber);
  static int StageStar(const UserInfo& user, int stageNumber);
  static int TotalStar(const UserInfo& user);
  // Keeps the better star count; stages skipped over count as cleared with one star.
  static void RecordStars(UserInfo& user, int stageNumber, int starCount);

  static bool IsCoinIndex(int itemIndex);
  static void PadStageGold(UserInfo& user, int stageNumber);
  static bool CoinRemains(const UserInfo& user, int stageNumber, int itemIndex);
  static void MarkCoin(UserInfo& user, int stageNumber, int itemIndex);

  // With `continueCount` continues bought in this run; past the list its last price holds.
  static int ContinueGold(int continueCount);

  static bool ReviewPending(const UserInfo& user);
  // A pending prompt whose stage has been cleared.
  static bool ReviewDue(const UserInfo& user);

  static bool TimeRewardDue(const UserInfo& user, int64_t nowTicks);
  // Local time as 100 ns ticks since 0001-01-01 00:00, as the record keeps it.
  static int64_t LocalTicksNow();
};

}  // namespace holm
