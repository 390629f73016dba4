/*
 * Reads a car's table lists by upgrade level and by car level, and derives prices and driving
 * values from them. Two tables tie list names to Car_Table members, so lookups by name share one
 * bounds check. Saved levels pass through StatLevel first. In the lookups -1 marks a missing
 * value, while the driving values stay within a list's ends instead.
 */
#include "game/progress/CarStatus.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace holm {

// The base comes by value, so the caller's settings stay as they are. topSpeed is not written into
// the result; whoever applies the speed cap must take it from this struct.
VehicleSettings CarPhysics::Tuned(VehicleSettings base) const {
  base.maxForwardSpeed = maxForwardSpeed;
  base.maxBrakeForce = maxBrakeForce;
  base.brakeForceToMaxSlip = brakeForceToMaxSlip;
  base.tireFriction = tireFriction;
  base.forceCurveShape = tireForceCurveShape;
  return base;
}

namespace {

// One upgrade list of the car table and the stat whose level indexes it; exactly one member is set.
struct UpgradeList {
  std::string_view name;
  int statusType;
  // ListEntry tests this pointer first and uses the other one when it is null, so the unused
  // member must be nullptr.
  std::vector<int> Car_Table::*ints;
  std::vector<float> Car_Table::*floats;
};

// UpgradePrice builds the "_Price" and "_Status" names from kStatNames, so the spelling here must
// match. A name that is not found reads as -1, which would make the stat impossible to buy.
const std::array<UpgradeList, 14> kUpgradeLists{{
    {"Maxspeed_Status", 0, &Car_Table::Maxspeed_Status, nullptr},
    {"Maxspeed_Price", 0, &Car_Table::Maxspeed_Price, nullptr},
    {"Maxspeed_MS", 0, nullptr, &Car_Table::Maxspeed_MS},
    {"Acceleration_Status", 1, &Car_Table::Acceleration_Status, nullptr},
    {"Acceleration_Price", 1, &Car_Table::Acceleration_Price, nullptr},
    {"Acceleration_MSF", 1, nullptr, &Car_Table::Acceleration_MSF},
    {"Brake_Status", 2, &Car_Table::Brake_Status, nullptr},
    {"Brake_Price", 2, &Car_Table::Brake_Price, nullptr},
    {"Brake_MBF", 2, nullptr, &Car_Table::Brake_MBF},
    {"Brake_BFM", 2, nullptr, &Car_Table::Brake_BFM},
    {"Tire_Status", 3, &Car_Table::Tire_Status, nullptr},
    {"Tire_Price", 3, &Car_Table::Tire_Price, nullptr},
    {"Tire_TF", 3, nullptr, &Car_Table::Tire_TF},
    {"Tire_FCS", 3, nullptr, &Car_Table::Tire_FCS},
}};

// The car-level lists by name; experience steps are whole numbers, the bonuses are not.
struct LevelList {
  std::string_view name;
  std::vector<int> Car_Table::*ints;
  std::vector<float> Car_Table::*floats;
};

// The names leave out the member's "_Exp" ending: "Maxspeed" here reads Maxspeed_Exp, the bonus by
// car level, not an upgrade list.
const std::array<LevelList, 7> kLevelLists{{
    {"Exp", &Car_Table::Exp, nullptr},
    {"Maxspeed", nullptr, &Car_Table::Maxspeed_Exp},
    {"Acceleration", nullptr, &Car_Table::Acceleration_Exp},
    {"Brake_MBF", nullptr, &Car_Table::Brake_MBF_Exp},
    {"Brake_BFM", nullptr, &Car_Table::Brake_BFM_Exp},
    {"Tire_TF", nullptr, &Car_Table::Tire_TF_Exp},
    {"Tire_FCS", nullptr, &Car_Table::Tire_FCS_Exp},
}};

template <typename T>
float Entry(const std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return -1.f;
  return static_cast<float>(list[index]);
}

template <typename List>
float ListEntry(const Car_Table& car, const List& list, int index) {
  return list.ints ? Entry(car.*list.ints, index) : Entry(car.*list.floats, index);
}

// A driving value is never the "missing" marker: a level past a short list keeps the last entry.
float PhysicsPart(const std::vector<float>& list, int index) {
  // An empty list has to leave before the clamp, whose upper bound would be -1, below its lower
  // one.
  if (list.empty()) return 0.f;
  // With five entries, index 7 reads entry 4, and the -1 of an unusable saved level reads entry 0.
  return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

int CarStatus::StatLevel(const Vec4& levels, int statusType) {
  if (statusType < 0 || statusType >= kStatCount) return -1;
  const float level = levels[statusType];
  // A save file may hold anything; only whole levels from 0 up index the ladders.
  if (!std::isfinite(level) || level < 0.f || level > 1e6f) return -1;
  // The checks above keep the value within int range, outside which this cast would be undefined.
  // A saved 2.9 counts as level 2.
  return static_cast<int>(level);
}

float CarStatus::UpgradeValue(const Car_Table& car, const Vec4& levels, std::string_view paramName, int paramLevel) {
  const auto list = std::find_if(kUpgradeLists.begin(), kUpgradeLists.end(),
                                 [paramName](const UpgradeList& l) { return l.name == paramName; });
  if (list == kUpgradeLists.end()) return -1.f;
  // Only exactly -1 asks for the saved level. If that level is unusable, StatLevel returns -1 as
  // well, and the bounds check in Entry passes it on as "missing".
  const int level = paramLevel == -1 ? StatLevel(levels, list->statusType) : paramLevel;
  return ListEntry(car, *list, level);
}

float CarStatus::LevelValue(const Car_Table& car, int exp, std::string_view paramName, int paramLevel) {
  const auto list = std::find_if(kLevelLists.begin(), kLevelLists.end(),
                                 [paramName](const LevelList& l) { return l.name == paramName; });
  if (list == kLevelLists.end()) return -1.f;
  const int level = paramLevel == -1 ? static_cast<int>(Level(car, exp)) : paramLevel;
  return ListEntry(car, *list, level);
}

int CarStatus::LevelStep(const Car_Table& car, int k) { return static_cast<int>(Entry(car.Exp, k)); }

// Takes whole steps off the experience until one is not filled. With steps 100, 200, 300, 0 and
// 250 experience, the first step leaves 150, and 150 of 200 gives level 1.75. At 600 the first
// three steps are used up and the 0 at k = 3 returns 3.
float CarStatus::Level(const Car_Table& car, int exp) {
  float remaining = static_cast<float>(std::max(exp, 0));
  for (int k = 0; k < kLevelSteps; ++k) {
    const int step = LevelStep(car, k);
    // A 0 closes the ladder; a missing or negative step would otherwise count backwards.
    if (step <= 0) return std::clamp(static_cast<float>(k), 0.f, kMaxLevel);
    // The clamp matters when the fourth step is above 0: progress through it would otherwise give
    // levels over 3.
    if (remaining < static_cast<float>(step)) return std::clamp(k + remaining / step, 0.f, kMaxLevel);
    remaining -= static_cast<float>(step);
  }
  // Experience through all four steps: the top level.
  return kMaxLevel;
}

// Missing steps arrive as -1 and count as 0. For steps 100, 200, 300, 0 the cap is 600, the amount
// at which Level first returns 3.
int CarStatus::ExpCap(const Car_Table& car) {
  int cap = 0;
  for (int k = 0; k < kLevelSteps; ++k) cap += std::max(LevelStep(car, k), 0);
  return cap;
}

std::optional<int> CarStatus::UpgradePrice(const Car_Table& car, const Vec4& levels, int statusType,
                                           bool isAdsUpgrade) {
  if (statusType < 0 || statusType >= kStatCount) return std::nullopt;
  const std::string priceList = std::string(kStatNames[statusType]) + "_Price";
  // The price list is indexed by the level before the raise: entry 0 is the price of going from
  // level 0 to 1.
  const int price = static_cast<int>(UpgradeValue(car, levels, priceList, -1));
  if (price < 0) return std::nullopt;
  // A level priced 0 is raised only by a rewarded video.
  if (price == 0 && !isAdsUpgrade) return std::nullopt;
  // A price of 0 or more proves that the saved level is usable, so the raise is well defined here.
  const Vec4 raised = Upgraded(levels, statusType);
  // The gauges of all four stats are checked, not just the raised one. With five status entries
  // the top level is 4, so a raise to 5 is refused even if it has a price; an unusable level in
  // another stat refuses the purchase too.
  for (int s = 0; s < kStatCount; ++s) {
    const std::string statusList = std::string(kStatNames[s]) + "_Status";
    if (UpgradeValue(car, raised, statusList, StatLevel(raised, s)) < 0.f) return std::nullopt;
  }
  return price;
}

// The stat number is not checked here, so callers must have had it accepted by UpgradePrice. The
// fraction is dropped before adding: 2.7 becomes 3.
Vec4 CarStatus::Upgraded(const Vec4& levels, int statusType) {
  Vec4 raised = levels;
  raised[statusType] = static_cast<float>(StatLevel(levels, statusType) + 1);
  return raised;
}

CarPhysics CarStatus::Physics(const Car_Table& car, const Vec4& levels, int exp) {
  // Truncated, so the bonuses move only when a level is completed: at 1.75 they are still those of
  // level 1.
  const int carLevel = static_cast<int>(Level(car, exp));
  const auto value = [&](const std::vector<float>& upgrade, int statusType, const std::vector<float>& bonus) {
    return PhysicsPart(upgrade, StatLevel(levels, statusType)) + PhysicsPart(bonus, carLevel);
  };
  CarPhysics physics;
  // The acceleration stat feeds maxForwardSpeed, and the top speed stat feeds topSpeed in the next
  // line; the two also differ in unit, so they must not be swapped.
  physics.maxForwardSpeed = value(car.Acceleration_MSF, 1, car.Acceleration_Exp);
  physics.topSpeed = value(car.Maxspeed_MS, 0, car.Maxspeed_Exp);
  physics.maxBrakeForce = value(car.Brake_MBF, 2, car.Brake_MBF_Exp);
  physics.brakeForceToMaxSlip = value(car.Brake_BFM, 2, car.Brake_BFM_Exp);
  physics.tireFriction = value(car.Tire_TF, 3, car.Tire_TF_Exp);
  physics.tireForceCurveShape = value(car.Tire_FCS, 3, car.Tire_FCS_Exp);
  return physics;
}

}  // namespace holm
