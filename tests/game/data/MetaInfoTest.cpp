/*
 * Checks the constant name lists in MetaInfo against the rules that other code relies on when it
 * uses a list position as an index. The language list is tied to the LANGUAGE enum, the player
 * cars to the traffic templates, and the substitute nations to the nation codes. IndexOf does the
 * lookups, and its -1 for a missing name fails the comparisons with a position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>

#include "game/data/LANGUAGE.h"
#include "game/data/MetaInfo.h"

using namespace holm;

namespace {
template <typename Array>
int IndexOf(const Array& list, const std::string& name) {
  // Comparing with a std::string compares the characters; two const char* values would compare
  // addresses.
  const auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}
}  // namespace

TEST(MetaInfo, LanguageCodesFollowTheLanguageOrder) {
  // HI is the last language, so its number plus one is the length of the list.
  EXPECT_EQ(MetaInfo::languageStrList.size(), static_cast<size_t>(LANGUAGE::HI) + 1);
  EXPECT_STREQ(MetaInfo::languageStrList[static_cast<int>(LANGUAGE::IN)], "id");
  EXPECT_STREQ(MetaInfo::languageStrList[static_cast<int>(LANGUAGE::ZH_TW)], "zh-hant");
  EXPECT_STREQ(MetaInfo::languageStrList[static_cast<int>(LANGUAGE::PT)], "pt-br");
}

TEST(MetaInfo, PlayerCarIndexesAreListPositionsNotAlphabetical) {
  EXPECT_EQ(IndexOf(MetaInfo::playerCarList, "Car_Compact1"), 0);
  EXPECT_EQ(IndexOf(MetaInfo::playerCarList, "Car_Compact4"), 1);
  EXPECT_EQ(IndexOf(MetaInfo::playerCarList, "Car_Compact2"), 2);
  // Car_Van1 pins a position far down the list, so an insertion or removal before it shows up too.
  EXPECT_EQ(IndexOf(MetaInfo::playerCarList, "Car_Van1"), 17);
  // Every player car also exists as a traffic template, and none is listed twice.
  for (const char* car : MetaInfo::playerCarList) {
    EXPECT_GE(IndexOf(MetaInfo::objCarList, car), 0) << car;
    EXPECT_EQ(std::count_if(MetaInfo::playerCarList.begin(), MetaInfo::playerCarList.end(),
                            [car](const char* other) { return std::strcmp(car, other) == 0; }),
              1)
        << car;
  }
}

TEST(MetaInfo, SubstituteNamesAreShortGivenNamesWithTwoRepeats) {
  std::map<std::string, int> seen;
  for (const char* name : MetaInfo::multiFakeName) {
    const std::string n = name;
    EXPECT_GE(n.size(), 3u) << n;
    EXPECT_LE(n.size(), 6u) << n;
    // The cast is needed because isupper is undefined for negative char values.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(n[0]))) << n;
    EXPECT_TRUE(std::all_of(n.begin() + 1, n.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
        << n;
    ++seen[n];
  }
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const auto& e) { return e.second == 2; }), 2);
  // 58 different names, two of them listed twice.
  EXPECT_EQ(seen.size(), 58u);
}

TEST(MetaInfo, NationCodesAreSortedLowerCaseIsoCodes) {
  const auto& codes = MetaInfo::multiRotateNation;
  EXPECT_STREQ(codes.front(), "ad");
  EXPECT_STREQ(codes.back(), "zw");
  for (size_t i = 0; i < codes.size(); ++i) {
    // Fatal, since the next check reads both characters.
    ASSERT_EQ(std::strlen(codes[i]), 2u) << i;
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(codes[i][0])) &&
                std::islower(static_cast<unsigned char>(codes[i][1])));
    if (i > 0) {
      // Strictly less, so a repeated code fails as well as one out of order.
      EXPECT_LT(std::strcmp(codes[i - 1], codes[i]), 0) << codes[i];
    }
  }
  for (const char* nation : MetaInfo::multiFakeNation) EXPECT_GE(IndexOf(codes, nation), 0) << nation;
}
