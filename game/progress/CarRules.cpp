/*
 * Applies the rules for gaining cars, experience and upgrades to the record passed in. In each
 * method the checks that can refuse come before the first write, which is what keeps a refused
 * record unchanged.
 */
#include "game/progress/CarRules.h"

#include <algorithm>
#include <cstdint>

#include "game/data/CarOpenType.h"
#include "game/progress/CarStatus.h"

namespace holm {

bool CarRules::Grant(UserInfo& user, const Car_Table& row, int carIndex, bool isAdsBuy) {
  // A car already owned is refused as well, so a repeated call cannot charge its gold twice.
  if (carIndex < 0 || carIndex >= static_cast<int>(user.carList.size()) || user.carList[carIndex]) return false;
  switch (static_cast<CarOpenType>(row.OpenType)) {
    case CarOpenType::StageProgress:
      if (static_cast<int>(user.starList.size()) < row.OpenValue) return false;
      break;
    case CarOpenType::Gold:
      if (user.gold < row.OpenValue) return false;
      user.gold -= row.OpenValue;
      break;
    case CarOpenType::RewardedVideo:
      if (!isAdsBuy) return false;
      break;
    default:
      return false;
  }
  user.carList[carIndex] = true;
  return true;
}

bool CarRules::AddExp(UserInfo& user, const Car_Table& row, int carIndex, int addExp) {
  if (carIndex < 0 || carIndex >= static_cast<int>(user.carExpList.size())) return false;
  int32_t& exp = user.carExpList[carIndex];
  // Summed in 64 bits so that a large gain cannot overflow before the clamp: 90 plus 50 under a
  // cap of 120 gives 120.
  const int64_t sum = int64_t{exp} + addExp;
  exp = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, CarStatus::ExpCap(row)));
  return true;
}

bool CarRules::RaiseUpgrade(UserInfo& user, const Car_Table& row, int carIndex, int statusType, bool isAdsUpgrade) {
  if (carIndex < 0 || carIndex >= static_cast<int>(user.carUpgradeList.size())) return false;
  Vec4& levels = user.carUpgradeList[carIndex];
  const std::optional<int> price = CarStatus::UpgradePrice(row, levels, statusType, isAdsUpgrade);
  // A video upgrade of a priced level still costs its price.
  if (!price || user.gold < *price) return false;
  levels = CarStatus::Upgraded(levels, statusType);
  // The price was looked up before the level rose; afterwards the same lookup would give the next
  // level's price.
  user.gold -= *price;
  return true;
}

}  // namespace holm
