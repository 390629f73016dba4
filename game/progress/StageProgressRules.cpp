/*
 * Answers questions about stage progress from the player record and writes back the stars and
 * coins a run has earned. No state is kept between calls. Readers take a stage past the end of a
 * list as not yet played, so the writers pad the list up to the stage before they index it.
 */
#include "game/progress/StageProgressRules.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

#include "game/data/MetaInfo.h"

namespace holm {

namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

}  // namespace

bool StageProgressRules::IsStageNumber(int stageNumber) {
  return stageNumber >= 1 && stageNumber <= MetaInfo::stageCount;
}

int StageProgressRules::StageStar(const UserInfo& user, int stageNumber) {
  if (stageNumber < 1 || stageNumber > static_cast<int>(user.starList.size())) return 0;
  return user.starList[stageNumber - 1];
}

int StageProgressRules::TotalStar(const UserInfo& user) {
  return std::accumulate(user.starList.begin(), user.starList.end(), 0);
}

// stageNumber must be at least 1, since the index is unsigned. With starList {3}, recording 2
// stars for stage 4 first pads to {3, 1, 1, 1}, then keeps the larger value and gives {3, 1, 1,
// 2}.
void StageProgressRules::RecordStars(UserInfo& user, int stageNumber, int starCount) {
  const size_t i = static_cast<size_t>(stageNumber - 1);
  while (user.starList.size() <= i) user.starList.push_back(1);
  user.starList[i] = std::max(starCount, user.starList[i]);
}

bool StageProgressRules::IsCoinIndex(int itemIndex) { return itemIndex >= 0 && itemIndex < kCoinBits; }

void StageProgressRules::PadStageGold(UserInfo& user, int stageNumber) {
  while (static_cast<int>(user.stageGoldList.size()) < stageNumber) user.stageGoldList.push_back(0);
}

bool StageProgressRules::CoinRemains(const UserInfo& user, int stageNumber, int itemIndex) {
  if (stageNumber > static_cast<int>(user.stageGoldList.size())) return true;
  // The mask matches MarkCoin: coin 2 is 1 << 2 = 4, so a saved 5 means coins 0 and 2 are taken.
  // Valid indexes end at 30, which leaves the sign bit unused.
  return (user.stageGoldList[stageNumber - 1] & (1 << itemIndex)) == 0;
}

void StageProgressRules::MarkCoin(UserInfo& user, int stageNumber, int itemIndex) {
  PadStageGold(user, stageNumber);
  user.stageGoldList[stageNumber - 1] |= 1 << itemIndex;
}

int StageProgressRules::ContinueGold(int continueCount) {
  const int last = static_cast<int>(MetaInfo::ContinueGoldList.size()) - 1;
  return MetaInfo::ContinueGoldList[std::clamp(continueCount, 0, last)];
}

bool StageProgressRules::ReviewPending(const UserInfo& user) {
  return user.reviewCount >= 0 && user.reviewCount < static_cast<int>(MetaInfo::ReviewStageList.size());
}

bool StageProgressRules::ReviewDue(const UserInfo& user) {
  // Bounds reviewCount before it is used as an index below.
  if (!ReviewPending(user)) return false;
  const int s = MetaInfo::ReviewStageList[user.reviewCount];
  return s < static_cast<int>(user.starList.size()) && user.starList[s] > 0;
}

bool StageProgressRules::TimeRewardDue(const UserInfo& user, int64_t nowTicks) {
  // Written so that no saved value can overflow; a clock set back before the last reward makes it wait.
  return user.lastAccessTimeReward < nowTicks - int64_t{MetaInfo::timeRewarDealyTime} * kTicksPerSecond;
}

int64_t StageProgressRules::LocalTicksNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const int64_t sinceEpoch = duration_cast<microseconds>(now.time_since_epoch()).count() * 10;
  // The zone offset turns UTC into local time: at UTC+9, tm_gmtoff is 32400 seconds, or
  // 324,000,000,000 ticks.
  return kUnixEpochTicks + sinceEpoch + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace holm
