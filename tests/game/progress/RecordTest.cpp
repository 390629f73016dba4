/*
 * Fixes the JSON form of the progress record and the settings record: the exact text written, what
 * reads back equal, and what is refused or replaced. FromJson turns text into a record or gives
 * nothing, and UserInfo can also name the problem. Mending a readable but unplayable UserInfo is a
 * separate step, Repair, to be called after reading, whereas HardWareInfo replaces unknown choices
 * while it reads. Both log what they mend, and the tests check those lines through LogCapture.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

#include "engine/core/Log.h"
#include "game/data/JsonField.h"
#include "game/progress/HardWareInfo.h"
#include "game/progress/UserInfo.h"

using namespace holm;

namespace {

// Joins n copies with commas and none at the end: "0" three times gives 0,0,0, and n = 0 gives
// empty text.
std::string Repeat(const std::string& item, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + item;
  return out;
}

// A record with every field away from its default.
UserInfo Played() {
  // The record has to stay playable, with car 13 both owned and selected and the gold not
  // negative, because the last test uses it as one that Repair must not touch.
  UserInfo u;
  u.saveCount = 41;
  u.gold = 123456;
  u.itemList = {7, 0, 2};
  u.score = {12, 345};
  u.everydayEventIndex = 3;
  u.rewardScore = -5;
  u.reviewCount = 2;
  u.lastAccessTimeReward = 638712345678901234;
  u.carIndex = 13;
  u.carList[5] = u.carList[13] = true;
  // 0x7fffffff has bits 0 to 30 set, every coin bit an int32_t can hold without its sign.
  u.stageGoldList = {0, 5, 0x7fffffff};
  u.starList = {3, 1, 2, 3};
  u.carUpgradeList[13] = Vec4(9.f, 4.f, 0.5f, 1e-7f);
  u.carExpList[13] = 1400;
  return u;
}

}  // namespace

TEST(UserInfo, NewRecordWrittenAtOnceHasTheFixedForm) {
  UserInfo u;
  // Stands in for the count that a first write adds, hence the 1 in the expected text.
  ++u.saveCount;
  // The order of the members is part of the form, there are no spaces, and whole floats keep their
  // ".0". One true and 17 false make the 18 cars, matching the 18 upgrades and experience values.
  const std::string expected =
      R"({"saveCount":1,"gold":100,"itemList":[3],"score":[0,0],"everydayEventIndex":0,"rewardScore":0,)"
      R"("reviewCount":0,"lastAccessTimeReward":0,"carIndex":0,"carList":[true,)" +
      Repeat("false", 17) + R"(],"stageGoldList":[],"starList":[],"carUpgradeList":[)" +
      Repeat(R"({"x":0.0,"y":0.0,"z":0.0,"w":0.0})", 18) + R"(],"carExpList":[)" + Repeat("0", 18) + "]}";
  EXPECT_EQ(u.ToJson(), expected);
}

TEST(HardWareInfo, NewRecordHasTheFixedForm) {
  // The two angles appear in the shortest decimals that read back to the same float, not as the
  // longer text of a double.
  EXPECT_EQ(HardWareInfo().ToJson(),
            R"({"isAgreeKr":false,"controlType":0,"sound_bgm":true,"sound_eff":true,"push":true,)"
            R"("isFirebaseStorageRead":false,"cameraType":1,"cameraYRot":1.0471976,"cameraXRot":-1.5707964,)"
            R"("language":-1})");
}

TEST(HardWareInfo, UnknownChoicesFallBackToTheirDefaultsWithOneLogLine) {
  // The three numbers are what must be in the record after reading, and logged is part of the
  // expected line, or nullptr when nothing may be logged.
  struct Case {
    const char* json;
    int32_t controlType, cameraType, language;
    const char* logged;
  };
  const HardWareInfo d;
  // The cases stand on both sides of the limits: camera kind 3 and language 15 are kept, 4 and 16
  // are not. In the row with two bad choices the valid control type survives and both problems
  // share one log line.
  const Case cases[] = {
      {R"({"controlType":2})", d.controlType, d.cameraType, d.language, "control type 2"},
      {R"({"controlType":-1,"sound_bgm":false})", d.controlType, d.cameraType, d.language, "control type -1"},
      {R"({"cameraType":4})", d.controlType, d.cameraType, d.language, "camera kind 4"},
      {R"({"language":16})", d.controlType, d.cameraType, d.language, "language 16"},
      {R"({"language":-2,"cameraType":99,"controlType":1})", 1, d.cameraType, d.language,
       "camera kind 99, language -2"},
      {R"({"language":15,"cameraType":3,"controlType":1})", 1, 3, 15, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture log;
    const auto h = HardWareInfo::FromJson(c.json);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->controlType, c.controlType);
    EXPECT_EQ(h->cameraType, c.cameraType);
    EXPECT_EQ(h->language, c.language);
    EXPECT_EQ(log.Count("Settings record: unknown"), c.logged ? 1 : 0);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
  }
  EXPECT_FALSE(HardWareInfo::FromJson(R"({"sound_bgm":false})")->sound_bgm) << "the other members are kept";
}

TEST(Records, RoundTripGivesEqualRecords) {
  const UserInfo u = Played();
  // Equality of the whole record is checked, so a member that is written but not read, or the
  // reverse, shows up as long as Played() moves it off its default.
  const auto back = UserInfo::FromJson(u.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, u);

  HardWareInfo h;
  h.isAgreeKr = true;
  h.controlType = 1;
  h.sound_eff = false;
  h.cameraType = 3;
  h.cameraYRot = 0.34906587f;
  // The literal has more digits than a float holds. It is rounded when compiled, and that rounded
  // value is what must come back.
  h.cameraXRot = -7.123456789f;
  const auto hb = HardWareInfo::FromJson(h.ToJson());
  ASSERT_TRUE(hb);
  EXPECT_EQ(*hb, h);
}

TEST(Records, EveryFloatReadsBackBitForBit) {
  // Random bit patterns cover every exponent; the named values are the usual trouble spots.
  std::mt19937 rng(20261222);
  std::vector<float> values = {0.f, -0.f, 1.f, 0.1f, 1.0471976f, -1.5707964f, std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                               -std::numeric_limits<float>::max(), 16777217.f, 3.4028234e38f, 1e-45f, 8.589973e9f,
                               // the nearest double to its shortest text narrows to the next float
                               std::bit_cast<float>(0x15ae43fdu), std::bit_cast<float>(0x95ae43fdu)};
  // The generator has a fixed seed, so a failing value turns up again on the next run.
  for (int i = 0; i < 200000; ++i) {
    const float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
    // Infinities and NaN are left out because JSON has no numbers for them; NaN has its own check
    // in FloatsAreWrittenShort.
    if (std::isfinite(f)) values.push_back(f);
  }
  for (const float f : values) {
    HardWareInfo h;
    h.cameraYRot = f;
    const auto back = HardWareInfo::FromJson(h.ToJson());
    ASSERT_TRUE(back) << h.ToJson();
    // The bits are compared because == takes 0 and -0 as equal and would miss a lost sign.
    ASSERT_EQ(std::bit_cast<uint32_t>(back->cameraYRot), std::bit_cast<uint32_t>(f)) << h.ToJson();
  }
}

TEST(Records, FloatsAreWrittenShort) {
  HardWareInfo h;
  // Written as a double, this float would come out as 0.10000000149011612; the text must be chosen
  // for float precision.
  h.cameraYRot = 0.1f;
  h.cameraXRot = std::numeric_limits<float>::quiet_NaN();  // JSON has no NaN; it must not make the file unreadable
  // The NaN is written as 0.0, which keeps the file readable at the price of that one value.
  EXPECT_NE(h.ToJson().find(R"("cameraYRot":0.1,"cameraXRot":0.0,)"), std::string::npos) << h.ToJson();
  EXPECT_TRUE(HardWareInfo::FromJson(h.ToJson()));
}

TEST(UserInfo, RepairPadsThePerCarListsAndLeavesTheOtherListsAlone) {
  // A record from a build with 15 cars.
  UserInfo old;
  old.carList.assign(15, true);
  old.carUpgradeList.assign(15, Vec4(2.f));
  old.carExpList.assign(15, 50);
  // These two lists are shorter than in a new record on purpose: Repair must not refill used-up
  // items or add score slots.
  old.itemList.clear();
  old.score = {4};
  auto u = UserInfo::FromJson(old.ToJson());
  ASSERT_TRUE(u);
  u->Repair();
  ASSERT_EQ(u->carList.size(), 18u);
  ASSERT_EQ(u->carUpgradeList.size(), 18u);
  ASSERT_EQ(u->carExpList.size(), 18u);
  for (size_t c = 0; c < 18; ++c) {
    // Cars 0 to 14 keep what they had; 15 to 17 are added as not owned, without upgrades or
    // experience.
    const bool added = c >= 15;
    EXPECT_EQ(u->carList[c], !added) << c;
    EXPECT_EQ(u->carUpgradeList[c], Vec4(added ? 0.f : 2.f)) << c;
    EXPECT_EQ(u->carExpList[c], added ? 0 : 50) << c;
  }
  EXPECT_TRUE(u->itemList.empty());
  EXPECT_EQ(u->score, std::vector<int32_t>{4});

  // Longer lists stay as they are.
  UserInfo longer;
  longer.carList.assign(20, false);
  longer.Repair();
  // Only the length is compared, since a list with no owned car is something Repair mends in its
  // own way.
  EXPECT_EQ(longer.carList.size(), 20u);
}

TEST(Records, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  // gold and starList are the two members a progress record cannot do without, as the refusals
  // below show; any other may be missing and then keeps its default.
  const auto u = UserInfo::FromJson(R"({"gold":7,"starList":[3,2],"futureField":{"a":[1]}})");
  ASSERT_TRUE(u);
  UserInfo expected;
  expected.gold = 7;
  expected.starList = {3, 2};
  EXPECT_EQ(*u, expected);
  const auto h = HardWareInfo::FromJson(R"({"cameraType":2})");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->cameraType, 2);
  EXPECT_TRUE(h->sound_bgm);
  EXPECT_FLOAT_EQ(h->cameraXRot, -1.5707964f);
  // Whole numbers written with a decimal point still read as integers.
  EXPECT_EQ(UserInfo::FromJson(R"({"gold":250.0,"starList":[]})")->gold, 250);
}

TEST(Records, TextThatIsNotARecordIsRefusedWithWhatIsWrong) {
  // The text is a std::string because one case consists of 40 zero bytes, which a plain C string
  // would end at the first. The problem only has to occur somewhere in the message.
  struct Case {
    std::string text;
    const char* problem;
  };
  // The numeric cases lie just past their types: 2147483648 is one above the int32_t maximum,
  // 9223372036854775808 one above that of int64_t, and 1e39 is beyond the largest float, about
  // 3.4e38. An empty object is refused for gold, so that member is checked before starList.
  const Case cases[] = {
      {"", "is empty"},
      {"  \n\t ", "is not JSON"},
      {std::string(40, '\0'), "is not JSON"},
      {"{", "is not JSON"},
      {R"({"gold":100,"starList":[1,2)", "is not JSON"},
      {R"({"gold":100,"starList":[]}garbage)", "is not JSON"},
      {"[]", "is not a JSON object"},
      {"null", "is not a JSON object"},
      {"{}", R"(has no member "gold")"},
      {R"({"gold":100})", R"(has no member "starList")"},
      {R"({"starList":[],"gold":"100"})", R"("gold" of the wrong type)"},
      {R"({"starList":[],"gold":2147483648})", R"("gold" of the wrong type)"},
      {R"({"starList":[],"gold":1.5})", R"("gold" of the wrong type)"},
      {R"({"gold":1,"starList":[],"lastAccessTimeReward":9223372036854775808})", R"("lastAccessTimeReward")"},
      {R"({"gold":1,"starList":[],"carList":[true,1]})", R"("carList" of the wrong type)"},
      {R"({"gold":1,"starList":[],"carList":true})", R"("carList" of the wrong type)"},
      {R"({"gold":1,"starList":[],"carUpgradeList":[{"x":"1"}]})", R"("carUpgradeList")"},
      {R"({"gold":1,"starList":[],"carUpgradeList":[{"x":1e39}]})", R"("carUpgradeList")"},
      {R"({"gold":1,"starList":[],"carUpgradeList":[[0,0,0,0]]})", R"("carUpgradeList")"},
      {R"({"gold":1,"starList":[3,null]})", R"("starList" of the wrong type)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string problem;
    EXPECT_FALSE(UserInfo::FromJson(c.text, &problem));
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
  // Settings need at least one known member, and one of the wrong type refuses the whole text: 1
  // is not a bool and null is not a number.
  for (const char* text : {"{}", R"({"future":1})", R"({"sound_bgm":1})", R"({"cameraYRot":null})"})
    EXPECT_FALSE(HardWareInfo::FromJson(text)) << text;
  // The lowest int64_t is still inside the range, so it must be read and not refused with the
  // value past the upper end.
  EXPECT_EQ(UserInfo::FromJson(R"({"gold":1,"starList":[],"lastAccessTimeReward":-9223372036854775808})")
                ->lastAccessTimeReward,
            std::numeric_limits<int64_t>::min());
}

TEST(UserInfo, RepairMendsWhatWouldStopPlayAndSaysSo) {
  struct Case {
    const char* name;
    std::function<void(UserInfo&)> damage;
    int carIndex;
    int gold;
    const char* logged;
  };
  // When the selected car is not usable, the lowest owned one takes its place: with cars 4 and 9
  // owned, car 2 becomes car 4. With none owned, car 0 is chosen and given to the player.
  const Case cases[] = {
      {"car past the list", [](UserInfo& u) { u.carIndex = 25; }, 0, 100, "car 25 cannot be selected; car 0"},
      {"negative car", [](UserInfo& u) { u.carIndex = -1; }, 0, 100, "car -1 cannot be selected"},
      {"car not owned",
       [](UserInfo& u) {
         u.carList[0] = false;
         u.carList[4] = u.carList[9] = true;
         u.carIndex = 2;
       },
       4, 100, "car 2 cannot be selected; car 4"},
      {"no car owned",
       [](UserInfo& u) {
         u.carList.assign(18, false);
         u.carIndex = 3;
       },
       0, 100, "car 3 cannot be selected; car 0"},
      {"gold below zero", [](UserInfo& u) { u.gold = -40; }, 0, 0, "gold -40 is below zero; 0 is used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserInfo u;
    c.damage(u);
    LogCapture log;
    u.Repair();
    EXPECT_EQ(u.carIndex, c.carIndex);
    // Whatever car is chosen has to be owned, which in the case without cars means that Repair
    // changed carList too.
    EXPECT_TRUE(u.carList[u.carIndex]);
    EXPECT_EQ(u.gold, c.gold);
    EXPECT_TRUE(log.Contains(c.logged));
  }
  // A playable record is left as it is, without a word.
  UserInfo played = Played();
  const UserInfo before = played;
  LogCapture log;
  played.Repair();
  EXPECT_EQ(played, before);
  EXPECT_TRUE(log.Lines().empty());
}
