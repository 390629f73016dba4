#pragma once
// The car rules of the player record, worked on a copy of it: obtaining a car by its open type,
// experience up to the car's cap, and upgrades at their prices. Each answers false and leaves the
// record as it was when the rule refuses.
#include "game/data/Car_Table.h"
#include "game/progress/UserInfo.h"

namespace holm {

class CarRules {
 public:
  static bool Grant(UserInfo& user, const Car_Table& row, int carIndex, bool isAdsBuy);
  static bool AddExp(UserInfo& user, const Car_Table& row, int carIndex, int addExp);
  static bool RaiseUpgrade(UserInfo& user, const Car_Table& row, int carIndex, int statusType, bool isAdsUpgrade);
};

}  // namespace holm
