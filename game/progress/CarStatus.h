#pragma once
// The car rules that need only a car's table row and its saved levels and experience: upgrade and
// car-level table lookups, the level from experience, the upgrade step and the driving values.
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/data/Car_Table.h"

namespace holm {

// What the player's car hands to the vehicle kit, in the car table's units.
struct CarPhysics {
  float maxForwardSpeed = 0;      // m/s: the drive force fades to zero at it ("Acceleration_MSF")
  float topSpeed = 0;             // speed cap, km/h ("Maxspeed_MS")
  float maxBrakeForce = 0;        // per wheel, N ("Brake_MBF")
  float brakeForceToMaxSlip = 0;  // per wheel, N: the force at which a wheel locks ("Brake_BFM")
  float tireFriction = 0;         // friction coefficient ("Tire_TF")
  float tireForceCurveShape = 0;  // 0-1, higher keeps grip past the peak slip ("Tire_FCS")

  // `base` with these driving values in place of its own; the rest of `base` is kept.
  VehicleSettings Tuned(VehicleSettings base) const;
};

class CarStatus {
 public:
  // Upgrade stats by number: 0 top speed, 1 acceleration, 2 brake, 3 tire.
  static constexpr int kStatCount = 4;
  static constexpr std::array<const char*, kStatCount> kStatNames{"Maxspeed", "Acceleration", "Brake", "Tire"};
  // The car-level lists in the order of their numbers.
  static constexpr std::array<const char*, 7> kLevelListNames{"Exp",       "Maxspeed", "Acceleration", "Brake_MBF",
                                                              "Brake_BFM", "Tire_TF",  "Tire_FCS"};
  // Level steps read from the experience list; the last level has no step of its own.
  static constexpr int kLevelSteps = 4;
  static constexpr float kMaxLevel = 3;

  // The saved level of a stat (truncated), or -1 when the stat does not exist or the value is not a level.
  static int StatLevel(const Vec4& levels, int statusType);
  // Entry of an upgrade list ("Maxspeed_MS", ...) at `paramLevel`, -1 meaning the stat's saved level;
  // -1 for an unknown name or a level the list does not reach.
  static float UpgradeValue(const Car_Table& car, const Vec4& levels, std::string_view paramName, int paramLevel);
  // Entry of a car-level list ("Exp", "Maxspeed", ...) at `paramLevel`, -1 meaning the car's whole level.
  static float LevelValue(const Car_Table& car, int exp, std::string_view paramName, int paramLevel);
  // 0 to 3: completed level steps plus the progress through the current one.
  static float Level(const Car_Table& car, int exp);
  // Experience beyond this adds nothing.
  static int ExpCap(const Car_Table& car);
  // The price of raising `statusType` by one from its saved level, or nullopt when it cannot be bought
  // that way: no further price, a video-only level without a video, or a level the gauges do not reach.
  static std::optional<int> UpgradePrice(const Car_Table& car, const Vec4& levels, int statusType, bool isAdsUpgrade);
  static Vec4 Upgraded(const Vec4& levels, int statusType);
  // Each value is the upgrade entry at the stat's level plus the car-level bonus at the whole level.
  static CarPhysics Physics(const Car_Table& car, const Vec4& levels, int exp);

 private:
  static int LevelStep(const Car_Table& car, int k);
};

}  // namespace holm
