#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DataFixtures.h"
#include "game/data/MetaInfo.h"
#include "game/data/Parser.h"
#include "game/data/TextData.h"
#include "game/data/TextList.h"

using namespace holm;

namespace {

constexpr int kUpgradeLevels = 10;

template <typename T>
bool StrictlyRising(const std::vector<T>& v) {
  // Searches for the first neighbouring pair that does not rise; finding none means success. Equal
  // neighbours count as a failure, so 1, 2, 2 is rejected, while an empty list passes.
  return std::adjacent_find(v.begin(), v.end(), [](T a, T b) { return !(a < b); }) == v.end();
}

template <typename T>
bool NeverFalling(const std::vector<T>& v) {
  return std::is_sorted(v.begin(), v.end());
}

Parser ShippedParser() {
  Parser parser;
  // The stage table is not used by these tests, so an empty object takes its place.
  parser.Initialize(test::SourceText("assets/Json/parserData/Car_Table_List.json"), "{}");
  return parser;
}

}  // namespace

TEST(ShippedCarTable, EveryPlayerCarHasACompleteRow) {
  const Parser parser = ShippedParser();
  EXPECT_EQ(parser.CarCount(), static_cast<int>(MetaInfo::playerCarList.size()));
  for (const char* name : MetaInfo::playerCarList) {
    SCOPED_TRACE(name);
    const Car_Table* car = parser.GetCar_Table(name);
    ASSERT_NE(car, nullptr);
    EXPECT_GE(car->OpenType, 1);
    EXPECT_LE(car->OpenType, 3);
    EXPECT_EQ(car->CameraList.size(), 8u);
    // Four probes inset from the corners, all inside a 2.6 x 5.5 bay when the car stands in its
    // middle, and far enough out that a car half out of the bay has one outside.
    ASSERT_EQ(car->ParkingAreaList.size(), 4u);
    for (const Vec3& probe : car->ParkingAreaList) {
      EXPECT_LT(std::fabs(probe.x), 1.3f - 0.25f);
      EXPECT_LT(std::fabs(probe.z), 2.75f - 0.25f);
      EXPECT_GT(std::fabs(probe.x), 0.5f);
      EXPECT_GT(std::fabs(probe.z), 1.5f);
    }
    // Three level steps of rising size; the fourth entry 0 makes level 3 the top.
    ASSERT_EQ(car->Exp.size(), 4u);
    EXPECT_TRUE(StrictlyRising(std::vector<int>(car->Exp.begin(), car->Exp.begin() + 3)));
    EXPECT_GT(car->Exp[0], 0);
    EXPECT_EQ(car->Exp[3], 0);
    for (const auto* bonus : {&car->Acceleration_Exp, &car->Maxspeed_Exp, &car->Brake_MBF_Exp, &car->Brake_BFM_Exp,
                              &car->Tire_TF_Exp, &car->Tire_FCS_Exp}) {
      ASSERT_EQ(bonus->size(), 4u);
      EXPECT_EQ(bonus->front(), 0.f);
      EXPECT_TRUE(NeverFalling(*bonus));
    }
  }
}

TEST(ShippedCarTable, UpgradeLaddersHaveTenLevelsAndRisingPrices) {
  const Parser parser = ShippedParser();
  int videoLevels = 0;
  for (const char* name : MetaInfo::playerCarList) {
    SCOPED_TRACE(name);
    const Car_Table* car = parser.GetCar_Table(name);
    ASSERT_NE(car, nullptr);
    for (const auto* status :
         {&car->Maxspeed_Status, &car->Acceleration_Status, &car->Brake_Status, &car->Tire_Status}) {
      ASSERT_EQ(status->size(), static_cast<size_t>(kUpgradeLevels));
      // The shop's gauges show status / 100, and the last level must differ from every earlier one.
      EXPECT_TRUE(StrictlyRising(*status));
      EXPECT_GT(status->front(), 0);
      EXPECT_LE(status->back(), 100);
    }
    for (const auto* price : {&car->Maxspeed_Price, &car->Acceleration_Price, &car->Brake_Price, &car->Tire_Price}) {
      // One price per upgrade; the last level has none.
      ASSERT_EQ(price->size(), static_cast<size_t>(kUpgradeLevels - 1));
      std::vector<int> paid;
      // Entries of 0 are set aside first, since one in the middle would break the rising order of
      // the real prices.
      std::copy_if(price->begin(), price->end(), std::back_inserter(paid), [](int p) { return p > 0; });
      EXPECT_TRUE(StrictlyRising(paid));
      // At least 7 of the 9 prices must be positive, so a ladder has at most two levels without
      // one.
      EXPECT_GE(paid.size(), static_cast<size_t>(kUpgradeLevels - 3));
      videoLevels += static_cast<int>(price->size() - paid.size());
    }
    for (const auto* physics :
         {&car->Acceleration_MSF, &car->Maxspeed_MS, &car->Brake_MBF, &car->Brake_BFM, &car->Tire_TF, &car->Tire_FCS}) {
      ASSERT_EQ(physics->size(), static_cast<size_t>(kUpgradeLevels));
      EXPECT_TRUE(StrictlyRising(*physics));
      EXPECT_GT(physics->front(), 0.f);
    }
    for (int level = 0; level < kUpgradeLevels; ++level) {
      // The drive force fades out at the kit's forward speed, so it must lie above the speed cap.
      EXPECT_GT(car->Acceleration_MSF[level], car->Maxspeed_MS[level] / 3.6f) << level;
      // Brakes lock only beyond the slip force, which stays below the full brake force.
      EXPECT_LT(car->Brake_BFM[level], car->Brake_MBF[level]) << level;
      EXPECT_LT(car->Tire_FCS[level], 1.f) << level;
    }
  }
  // Summed over all cars and ladders, so a single car need not have such a level.
  EXPECT_GT(videoLevels, 0);
}

TEST(ShippedCarTable, UnlocksRiseAlongTheShopOrder) {
  const Parser parser = ShippedParser();
  // Starting at -1 lets the first value of each kind pass whatever it is, even 0; the checks after
  // the loop then require more than 0.
  int lastStages = -1, lastPrice = -1, videoCars = 0;
  // Starts at 1 because the first car is left out of the ordering.
  for (size_t i = 1; i < MetaInfo::playerCarList.size(); ++i) {
    const Car_Table* car = parser.GetCar_Table(MetaInfo::playerCarList[i]);
    ASSERT_NE(car, nullptr);
    // Each kind of unlock has its own last value. A car bought by price between two stage unlocks
    // does not disturb the order of the stages.
    if (car->OpenType == 1) {
      EXPECT_GT(car->OpenValue, lastStages) << i;
      EXPECT_LE(car->OpenValue, MetaInfo::stageCount) << i;
      lastStages = car->OpenValue;
    } else if (car->OpenType == 2) {
      EXPECT_GT(car->OpenValue, lastPrice) << i;
      lastPrice = car->OpenValue;
    } else {
      ++videoCars;
    }
  }
  EXPECT_GT(lastStages, 0);
  EXPECT_GT(lastPrice, 0);
  EXPECT_GT(videoCars, 0);
}

TEST(ShippedTextTable, EveryLanguageHasEveryTextTranslated) {
  const TextData data = TextData::FromJson(test::SourceText("assets/Json/textData.json"));
  const auto english = data.GetLanguage(1);
  ASSERT_EQ(english.size(), static_cast<size_t>(kTextListCount));
  for (int language = 0; language < static_cast<int>(MetaInfo::languageStrList.size()); ++language) {
    SCOPED_TRACE(MetaInfo::languageStrList[language]);
    const auto texts = data.GetLanguage(language);
    // Fatal, because the loop below indexes both lists up to kTextListCount.
    ASSERT_EQ(texts.size(), static_cast<size_t>(kTextListCount));
    int sameAsEnglish = 0;
    for (int n = 0; n < kTextListCount; ++n) {
      EXPECT_FALSE(texts[n].empty()) << n;
      // The first character that is not a space must be at position 0, so a leading space fails,
      // as does a text of spaces alone.
      EXPECT_EQ(texts[n].find_first_not_of(" "), 0u) << n;
      // Adds 1 for a match. English is skipped, as it would match itself in every text.
      sameAsEnglish += language != 1 && texts[n] == english[n];
    }
    // A language that repeats the English texts was not translated.
    EXPECT_LE(sameAsEnglish, 2);
  }
}
