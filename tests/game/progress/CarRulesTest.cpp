/*
 * Checks the rules for owning, buying, selecting and upgrading cars, and the driving values that
 * follow from upgrades and experience. The tests set up the player's record, call the manager, and
 * then compare its answer with the record in memory or with the saved copy, so that a change which
 * was not saved is noticed. Refused actions go through a shared table that expects the record to
 * stay as it was. Driving values are built from two sources, the bought upgrade levels and the
 * level earned by experience, and the last tests apply them to every car in the player's list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ProgressFixture.h"
#include "game/progress/CarStatus.h"

using namespace holm;
using namespace holm::test;

namespace {

class CarRules : public ProgressTest {};

constexpr int kGoldCar = 2;   // 1500 gold
constexpr int kStageCar = 1;  // 10 cleared stages
constexpr int kVideoCar = 3;  // rewarded video
// These numbers are also the places in a car's upgrade vector: maximum speed is x, acceleration y,
// brake z and tire w.
constexpr int kMaxspeed = 0, kAcceleration = 1, kBrake = 2, kTire = 3;

TEST_F(CarRules, ANewRecordOwnsTheStartingCarOnly) {
  EXPECT_TRUE(main->GetHaveACar(0));
  // Covers cars not yet owned as well as the numbers 18 and -1, which must answer false instead of
  // reading outside the list.
  for (int c : {1, 17, 18, -1}) EXPECT_FALSE(main->GetHaveACar(c)) << c;
  EXPECT_FALSE(main->SetCarIndex(1));
  EXPECT_EQ(main->GetCarOpenType(kGoldCar), 2);
  EXPECT_EQ(main->GetCarOpenValue(kGoldCar), 1500);
  // A number that is no car gets the fallback pair of type 1 and value 0 instead of an error.
  EXPECT_EQ(main->GetCarOpenType(-1), 1);
  EXPECT_EQ(main->GetCarOpenValue(-1), 0);
}

TEST_F(CarRules, BuyingAGoldCarWithExactlyItsPriceLeavesNoGoldAndDoesNotSelectIt) {
  // Exactly the price must be enough: 1500 - 1500 leaves 0, and the table of refusals covers the
  // case of 1499.
  SetGold(1500);
  ASSERT_TRUE(main->BuyCar(kGoldCar, false));
  EXPECT_EQ(user().gold, 0);
  EXPECT_TRUE(SavedRecord().carList[kGoldCar]);
  // Buying marks the car as owned but leaves car 0 selected; selecting it is a separate call,
  // which succeeds only now.
  EXPECT_EQ(main->GetCarIndex(), 0);
  ASSERT_TRUE(main->SetCarIndex(kGoldCar));
  EXPECT_EQ(SavedRecord().carIndex, kGoldCar);
  EXPECT_FALSE(main->BuyCar(kGoldCar, false));  // already owned
}

TEST_F(CarRules, AStageCarIsRefusedAfterNineClearsAndGrantedByTheTenth) {
  ASSERT_TRUE(main->ClearStage(9, 1));
  EXPECT_FALSE(main->BuyCar(kStageCar, false));
  EXPECT_FALSE(main->GetHaveACar(kStageCar));
  // Clearing the tenth stage grants the car by itself: the saved record shows it without another
  // BuyCar call.
  ASSERT_TRUE(main->ClearStage(10, 1));
  EXPECT_TRUE(SavedRecord().carList[kStageCar]);
}

TEST_F(CarRules, AVideoCarNeedsTheVideo) {
  EXPECT_FALSE(main->BuyCar(kVideoCar, false));
  ASSERT_TRUE(main->BuyCar(kVideoCar, true));
  // The new record's 100 gold is untouched, so a video car costs nothing beyond the video.
  EXPECT_EQ(user().gold, 100);
}

// The two flags choose between the gauge value and the price of a stat. Level -1 stands for the
// car's own saved level, 0 on a new record, so maximum speed gives 10 and its price 100. Stats
// outside 0 to 3, levels past the end of a list and a call with neither flag give -1.
TEST_F(CarRules, UpgradeValuesAndMissingOnes) {
  struct Case {
    int statusType;
    bool isStatus, isPrice;
    int level;
    float value;
  } cases[] = {
      {kMaxspeed, true, false, -1, 10},   {kMaxspeed, false, true, -1, 100}, {kMaxspeed, false, true, 1, 0},
      {kMaxspeed, true, false, 2, 30},    {kMaxspeed, true, false, 3, -1},   {kBrake, false, true, 1, -1},
      {4, true, false, -1, -1},           {-1, true, false, -1, -1},         {kMaxspeed, false, false, -1, -1},
      {kAcceleration, true, true, 3, 40},
  };
  for (const Case& c : cases)
    EXPECT_EQ(main->GetCarStatus(0, c.statusType, c.isStatus, c.isPrice, c.level), c.value)
        << c.statusType << " " << c.isStatus << c.isPrice << " level " << c.level;
  EXPECT_EQ(main->GetCarStatus(0, "Brake_BFM", 1), 900.f);
  EXPECT_EQ(main->GetCarStatus(0, "Tire_FCS", -1), 0.5f);
  EXPECT_EQ(main->GetCarStatus(0, "Brake_Exp", -1), -1.f);
  EXPECT_EQ(main->GetCarStatus(18, "Brake_BFM", 0), -1.f);
}

TEST_F(CarRules, UpgradesFollowThePriceListAndTheGaugeLevels) {
  SetGold(1000);
  // The first step costs the price listed at the current level: 1000 - 100 leaves 900, and x goes
  // from 0 to 1.
  ASSERT_TRUE(main->SetUpgrade(0, kMaxspeed, false));
  EXPECT_EQ(SavedRecord().carUpgradeList[0], Vec4(1, 0, 0, 0));
  EXPECT_EQ(user().gold, 900);
  // Level 1 is priced 0: only a video raises it, for nothing.
  EXPECT_FALSE(main->SetUpgrade(0, kMaxspeed, false));
  ASSERT_TRUE(main->SetUpgrade(0, kMaxspeed, true));
  EXPECT_EQ(user().gold, 900);
  // Level 2 still has a price, but its gauge list ends there: the last level has no upgrade.
  EXPECT_EQ(main->GetCarStatus(0, kMaxspeed, false, true, -1), 300.f);
  EXPECT_FALSE(main->SetUpgrade(0, kMaxspeed, false));
  EXPECT_FALSE(main->SetUpgrade(0, kMaxspeed, true));
  // A video upgrade of a priced level costs its price as well.
  ASSERT_TRUE(main->SetUpgrade(0, kBrake, true));
  // The brake step takes its price of 40 from 900 although a video was watched, since a video
  // makes only a level priced 0 possible and does not waive a real price.
  EXPECT_EQ(user().gold, 860);
  EXPECT_EQ(SavedRecord().carUpgradeList[0], Vec4(2, 0, 1, 0));
}

TEST_F(CarRules, AVideoUpgradeOfAFreeLevelWorksWithNoGold) {
  SetGold(0);
  // The tire's first step is priced 0, which gold cannot buy even though 0 gold would seem to
  // cover it.
  EXPECT_FALSE(main->SetUpgrade(0, kTire, false));
  ASSERT_TRUE(main->SetUpgrade(0, kTire, true));
  EXPECT_EQ(SavedRecord().carUpgradeList[0].w, 1.f);
}

TEST_F(CarRules, RefusalsChangeNothing) {
  // A row holds a name, an optional change to the record and an action that must return false. The
  // change is chosen so that one rule alone is left to refuse: car 18 is given an owned flag so
  // that its number must stop it, gold is one short at 1499 or 49, and nine stars entries fall one
  // short of ten stages.
  ExpectRefusalsChangeNothing({
      {"select an unowned car", nullptr, [](MainManager& m) { return m.SetCarIndex(1); }},
      {"select car -1", nullptr, [](MainManager& m) { return m.SetCarIndex(-1); }},
      {"select car 18", [](MainManager& m) { m.GetUserInfo().carList.push_back(true); },
       [](MainManager& m) { return m.SetCarIndex(18); }},
      {"buy a gold car one short", [](MainManager& m) { m.GetUserInfo().gold = 1499; },
       [](MainManager& m) { return m.BuyCar(kGoldCar, false); }},
      {"buy the starting car", nullptr, [](MainManager& m) { return m.BuyCar(0, false); }},
      {"buy a stage car too early", [](MainManager& m) { m.GetUserInfo().starList.assign(9, 3); },
       [](MainManager& m) { return m.BuyCar(kStageCar, true); }},
      {"buy a video car without a video", nullptr, [](MainManager& m) { return m.BuyCar(kVideoCar, false); }},
      {"buy a car that cannot be obtained", [](MainManager& m) { m.GetUserInfo().carList[0] = false; },
       [](MainManager& m) { return m.BuyCar(0, true); }},
      {"buy car 18", nullptr, [](MainManager& m) { return m.BuyCar(18, true); }},
      {"upgrade one gold short", [](MainManager& m) { m.GetUserInfo().gold = 49; },
       [](MainManager& m) { return m.SetUpgrade(0, kAcceleration, false); }},
      {"upgrade a video-only level with gold", nullptr, [](MainManager& m) { return m.SetUpgrade(0, kTire, false); }},
      {"upgrade past the gauge", [](MainManager& m) { m.GetUserInfo().carUpgradeList[0] = Vec4(0, 3, 0, 0); },
       [](MainManager& m) { return m.SetUpgrade(0, kAcceleration, true); }},
      {"upgrade past the price list", [](MainManager& m) { m.GetUserInfo().carUpgradeList[0] = Vec4(0, 0, 1, 0); },
       [](MainManager& m) { return m.SetUpgrade(0, kBrake, true); }},
      {"upgrade a saved level that is not one",
       [](MainManager& m) { m.GetUserInfo().carUpgradeList[0] = Vec4(-2, 0, 0, 0); },
       [](MainManager& m) { return m.SetUpgrade(0, kMaxspeed, true); }},
      {"upgrade stat 4", nullptr, [](MainManager& m) { return m.SetUpgrade(0, 4, true); }},
      {"upgrade car 18", nullptr, [](MainManager& m) { return m.SetUpgrade(18, kMaxspeed, true); }},
      {"experience for car 18", nullptr, [](MainManager& m) { return m.SetExp(18, 10); }},
  });
}

TEST_F(CarRules, LevelsFromExperienceAreCappedAtTheLadder) {
  struct Case {
    // The steps of 100, 200 and 300 add up to 100, 300 and 600. An experience of 150 is level 1
    // plus 50 of the next 200, so 1.25; 599 is level 2 plus 299/300. Anything above 600 is kept as
    // 600, and a negative sum is kept as 0.
    int addExp;
    int exp;
    float level;
  } cases[] = {{0, 0, 0.f},     {50, 50, 0.5f},     {100, 100, 1.f}, {150, 150, 1.25f}, {599, 599, 2.f + 299.f / 300.f},
               {600, 600, 3.f}, {10'000, 600, 3.f}, {-50, 0, 0.f}};
  for (const Case& c : cases) {
    // SetExp adds to what the car has, so it goes back to 0 before each case.
    user().carExpList[0] = 0;
    ASSERT_TRUE(main->SetExp(0, c.addExp));
    EXPECT_EQ(SavedRecord().carExpList[0], c.exp) << c.addExp;
    EXPECT_FLOAT_EQ(main->GetLevel(0), c.level) << c.addExp;
  }
  EXPECT_EQ(main->GetLevel(18), -1.f);
}

TEST_F(CarRules, CarLevelListsByNameAndNumber) {
  ASSERT_TRUE(main->SetExp(0, 150));  // level 1.25
  // Level -1 again means the car's own level, here counted whole: 1.25 reads entry 1 of the list.
  // The number 0 and the name "Maxspeed" reach different lists, 200 and 1, so the numbers here do
  // not match the upgrade stats.
  EXPECT_EQ(main->GetCarStatus2(0, 0, -1), 200.f);
  EXPECT_EQ(main->GetCarStatus2(0, "Maxspeed", -1), 1.f);
  EXPECT_EQ(main->GetCarStatus2(0, "Tire_FCS", 3), 0.3f);
  EXPECT_EQ(main->GetCarStatus2(0, 4, 2), 10.f);  // "Brake_BFM"
  EXPECT_EQ(main->GetCarStatus2(0, 5, 2), -1.f);  // "Tire_TF" is named, never numbered
  // Names that are no readable list and levels past its end both answer -1.
  EXPECT_EQ(main->GetCarStatus2(0, "Exp", 4), -1.f);
  EXPECT_EQ(main->GetCarStatus2(0, "Maxspeed_Exp", 0), -1.f);
}

// The cap adds up all the steps, 100 + 200 + 300 + 400 = 1000, while the level stops at 3, which
// is already reached at 600. Experience from 600 to 1000 therefore still counts but no longer
// raises the level.
TEST_F(CarRules, ALadderWithoutAClosingZeroTopsOutAtLevelThree) {
  Car_Table car;
  car.Exp = {100, 200, 300, 400};
  EXPECT_EQ(CarStatus::ExpCap(car), 1000);
  EXPECT_FLOAT_EQ(CarStatus::Level(car, 999), 3.f);
  EXPECT_FLOAT_EQ(CarStatus::Level(car, 1000), 3.f);
  car.Exp = {100};  // a short ladder ends where it ends
  EXPECT_FLOAT_EQ(CarStatus::Level(car, 100), 1.f);
  EXPECT_EQ(CarStatus::ExpCap(car), 100);
}

TEST_F(CarRules, DrivingValuesAtLevelZeroAndFullyUpgraded) {
  // With no upgrades and no experience the values come straight from the first entries of the
  // lists, with no level bonus.
  const std::optional<CarPhysics> fresh = main->GetCarPhysics(0);
  ASSERT_TRUE(fresh.has_value());
  EXPECT_FLOAT_EQ(fresh->maxForwardSpeed, 15.f);
  EXPECT_FLOAT_EQ(fresh->topSpeed, 50.f);
  EXPECT_FLOAT_EQ(fresh->maxBrakeForce, 1000.f);
  EXPECT_FLOAT_EQ(fresh->brakeForceToMaxSlip, 720.f);
  EXPECT_FLOAT_EQ(fresh->tireFriction, 0.9f);
  EXPECT_FLOAT_EQ(fresh->tireForceCurveShape, 0.5f);

  // These are the top gauge levels of the test car, and 600 experience makes level 3. Each value
  // expected below is written as the upgrade's entry plus the bonus of the car's level, such as 70
  // + 4 for the top speed.
  user().carUpgradeList[0] = Vec4(2, 3, 1, 1);
  user().carExpList[0] = 600;
  const std::optional<CarPhysics> full = main->GetCarPhysics(0);
  ASSERT_TRUE(full.has_value());
  EXPECT_FLOAT_EQ(full->maxForwardSpeed, 18.f + 1.5f);
  EXPECT_FLOAT_EQ(full->topSpeed, 70.f + 4.f);
  EXPECT_FLOAT_EQ(full->maxBrakeForce, 1200.f + 30.f);
  EXPECT_FLOAT_EQ(full->brakeForceToMaxSlip, 900.f + 15.f);
  EXPECT_FLOAT_EQ(full->tireFriction, 1.0f + 0.03f);
  EXPECT_FLOAT_EQ(full->tireForceCurveShape, 0.6f + 0.3f);

  // The car's level counts whole: 1.5 adds the level-1 bonus.
  user().carUpgradeList[0] = Vec4(0);
  user().carExpList[0] = 150;
  // With the upgrades back at 0 the base is 50 again. Rounding 1.5 up or blending between levels
  // would add something other than 1.
  EXPECT_FLOAT_EQ(main->GetCarPhysics(0)->topSpeed, 50.f + 1.f);
  EXPECT_FALSE(main->GetCarPhysics(18).has_value());
}

TEST_F(CarRules, EveryShippedCarDrivesAtLevelZeroAndFullyUpgraded) {
  main->parser().Initialize();
  for (int c = 0; c < static_cast<int>(MetaInfo::playerCarList.size()); ++c) {
    SCOPED_TRACE(MetaInfo::playerCarList[c]);
    const Car_Table* row = main->parser().GetCar_Table(MetaInfo::playerCarList[c]);
    ASSERT_NE(row, nullptr);
    // The last index of each gauge list is its top level, in the order of the upgrade vector. The
    // lists must not be empty, because size() is unsigned and 0 - 1 would wrap to a huge number.
    const Vec4 top(row->Maxspeed_Status.size() - 1, row->Acceleration_Status.size() - 1, row->Brake_Status.size() - 1,
                   row->Tire_Status.size() - 1);
    // Tests the two ends of a car's growth: nothing upgraded with no experience, and everything
    // upgraded with the most experience its ladder allows.
    for (const auto& [levels, exp] : {std::pair{Vec4(0), 0}, std::pair{top, CarStatus::ExpCap(*row)}}) {
      user().carUpgradeList[c] = levels;
      user().carExpList[c] = exp;
      // Every stat's driving list reaches its top gauge level.
      for (const char* name : {"Maxspeed_MS", "Acceleration_MSF", "Brake_MBF", "Brake_BFM", "Tire_TF", "Tire_FCS"})
        EXPECT_GE(main->GetCarStatus(c, name, -1), 0.f) << name;
      const std::optional<CarPhysics> physics = main->GetCarPhysics(c);
      ASSERT_TRUE(physics.has_value());
      // The drive fades out at the maximum forward speed (m/s), so it must lie above the cap (km/h).
      EXPECT_GT(physics->maxForwardSpeed, physics->topSpeed / 3.6f);
      EXPECT_GT(physics->brakeForceToMaxSlip, 0.f);
      // The force at which the slip is greatest has to stay below the full brake force, as with
      // 720 against 1000 on the test car.
      EXPECT_LT(physics->brakeForceToMaxSlip, physics->maxBrakeForce);
    }
  }
}

TEST_F(CarRules, CarGeometryReads) {
  EXPECT_EQ(main->GetCarParkingArea(0, 1), Vec3(0.8f, 0.3f, 2.0f));
  // Index 2 is past the end of the car's list, so the answer is empty rather than a zero vector
  // that could pass for a real position.
  EXPECT_FALSE(main->GetCarParkingArea(0, 2).has_value());
  EXPECT_EQ(main->GetCarCamera(0, 1), Vec3(0, 198, 0));
  EXPECT_FALSE(main->GetCarCamera(0, 2).has_value());
  // A missing height turns into -1 here and fails the comparison, where reading an empty optional
  // directly would be undefined.
  EXPECT_FLOAT_EQ(main->GetCarHeight(0).value_or(-1), 0.05f);
  EXPECT_FALSE(main->GetCarHeight(-1).has_value());
}

}  // namespace
