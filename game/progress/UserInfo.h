#pragma once
// The player record, saved as "/Json/userInfo.json". A new record is the state of a first start.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/MetaInfo.h"

namespace holm {

struct UserInfo {
  static constexpr size_t kCarCount = MetaInfo::playerCarList.size();

  int32_t saveCount = 0;  // raised just before every write; a copy with a higher count is newer
  int32_t gold = 100;
  std::vector<int32_t> itemList{3};
  std::vector<int32_t> score{0, 0};  // two-player wins, challenge missions cleared
  int32_t everydayEventIndex = 0;
  int32_t rewardScore = 0;
  int32_t reviewCount = 0;
  int64_t lastAccessTimeReward = 0;  // local time in 100 ns ticks since 0001-01-01
  int32_t carIndex = 0;
  std::vector<bool> carList = StartingCars();
  std::vector<int32_t> stageGoldList;  // per stage: bit i set = coin i collected
  std::vector<int32_t> starList;       // per cleared stage: best stars
  std::vector<Vec4> carUpgradeList = std::vector<Vec4>(kCarCount, Vec4(0.f));  // x speed, y accel, z brake, w tire
  std::vector<int32_t> carExpList = std::vector<int32_t>(kCarCount, 0);

  // Compact JSON, one member per field in field order.
  std::string ToJson() const;
  // nullopt, with what is wrong in `problem`, when the text is not a record: not a JSON object,
  // without the gold or the cleared stages, or with a member of the wrong type.
  static std::optional<UserInfo> FromJson(std::string_view json, std::string* problem = nullptr);
  // Pads the per-car lists of a record from a build with fewer cars (not owned, level 0, no
  // experience), and mends what would stop play: gold below zero, a selected car not owned.
  void Repair();

  bool operator==(const UserInfo&) const = default;

 private:
  static std::vector<bool> StartingCars();
  void RepairGold();
  void RepairSelectedCar();
  bool OwnsCar(int index) const;
};

}  // namespace holm
