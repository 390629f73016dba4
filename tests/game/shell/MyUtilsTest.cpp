/*
 * Pins down the utility helpers by example: time and number texts, input limits, parsing, packed
 * codes, curves, sorting, shuffling and dictionaries. Those tests call the functions with literal
 * values and need no engine. The tests built on ClickFeedbackTest do need one, because press
 * feedback runs over frames and textures are put on an image component. They take the engine and
 * its scratch folder from ShellTest.
 */
#include "game/shell/MyUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tests/game/shell/ShellFixture.h"

namespace holm::shelltest {
namespace {

TEST(MyUtilsText, TimeTextsPadOnlyWhatALargerUnitPrecedes) {
  struct Case {
    int sec;
    const char* shortest;
    const char* padded;
  };
  // 3725 s is 1 h, 2 min and 5 s, so both forms read 1:02:05. For 5 s they differ: the first drops
  // empty leading units and gives 5, the second keeps the minutes and gives 00:05. Hours are not
  // turned into days, so 90061 s reads 25:01:01.
  for (const Case& c :
       {Case{0, "0", "00:00"}, Case{5, "5", "00:05"}, Case{59, "59", "00:59"}, Case{60, "1:00", "01:00"},
        Case{65, "1:05", "01:05"}, Case{3599, "59:59", "59:59"}, Case{3600, "1:00:00", "1:00:00"},
        Case{3725, "1:02:05", "1:02:05"}, Case{90061, "25:01:01", "25:01:01"}}) {
    EXPECT_EQ(MyUtils::getHourMinSec(c.sec), c.shortest) << c.sec;
    EXPECT_EQ(MyUtils::getHourMinSec0000(c.sec), c.padded) << c.sec;
  }
  EXPECT_EQ(MyUtils::getDayBySec(172799), 1);
}

TEST(MyUtilsText, ThousandsSeparators) {
  for (auto [score, text] : std::vector<std::pair<long long, const char*>>{
           {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-45000, "-45,000"}})
    EXPECT_EQ(MyUtils::GetCommaScore(score), text) << score;
}

TEST(MyUtilsText, InputLengthCountsHangulTwiceAndRejectsSpecialCharacters) {
  EXPECT_EQ(MyUtils::GetInputLength("가a"), 3);
  EXPECT_EQ(MyUtils::GetHangulCount("한국어 ok"), 3);
  // The last argument is the longest length allowed, and a result of 0 refuses the character. Here
  // 2 + 1 = 3 exceeds the limit of 2, while the next line allows 3.
  EXPECT_EQ(MyUtils::ValidateInput("ab", 2, U'c', 2), 0u) << "too long";
  EXPECT_EQ(MyUtils::ValidateInput("ab", 2, U'c', 3), U'c');
  EXPECT_EQ(MyUtils::ValidateInput("a", 1, U' ', 10), 0u) << "a space is special";
  // Each Hangul syllable counts 2, so 2 + 2 = 4 just fits the limit of 4 and fails at 3.
  EXPECT_EQ(MyUtils::ValidateInput("가", 1, U'나', 4), U'나');
  EXPECT_EQ(MyUtils::ValidateInput("가", 1, U'나', 3), 0u);
  for (const char* special : {"a!b", "x/y", "q?", "\"", "it's"}) EXPECT_TRUE(MyUtils::CheckingSpecialText(special));
  EXPECT_FALSE(MyUtils::CheckingSpecialText("Plain_Name-1"));
  EXPECT_EQ(MyUtils::GetPrintableString("a\xEE\x80\x80z"), "a\xE2\x96\xA1z") << "private use becomes a box";
}

TEST(MyUtilsText, DictionariesFromTextSkipLoosePiecesAndRefuseRepeatedKeys) {
  // The piece without a colon is skipped, and c:3:extra keeps the first two of its parts.
  auto parsed = MyUtils::StringToDictionary("a:1,b:2,junk,c:3:extra");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
  // Empty text gives an empty dictionary, but a repeated key gives no dictionary.
  EXPECT_TRUE(MyUtils::StringToDictionary("")->empty());
  EXPECT_FALSE(MyUtils::StringToDictionary("a:1,a:2"));
  EXPECT_EQ(MyUtils::StringRepeat("ab", 3), "ababab");
  EXPECT_EQ(MyUtils::StringJoin(", ", {"x", "y"}), "x, y");
  EXPECT_EQ(MyUtils::StringJoin(", ", {}), "");
}

TEST(MyUtilsNumbers, ParsingGivesZeroOnAnythingButANumber) {
  EXPECT_EQ(MyUtils::GetInt("42"), 42);
  EXPECT_EQ(MyUtils::GetInt("4x"), 0);
  EXPECT_FLOAT_EQ(MyUtils::GetFloat("2.5"), 2.5f);
  EXPECT_EQ(MyUtils::ToInt(nlohmann::json(7.9)), 7);
  EXPECT_EQ(MyUtils::ToInt(nlohmann::json("12")), 12);
  EXPECT_EQ(MyUtils::ToInt(nlohmann::json(true)), 1);
  EXPECT_FALSE(MyUtils::ToInt(nlohmann::json("twelve")));
  EXPECT_FALSE(MyUtils::ToInt(nlohmann::json::array()));
  EXPECT_EQ(MyUtils::Sum(std::vector<int>{}), 0);
  EXPECT_EQ(MyUtils::Sum(std::vector<int>{1, 2, 3}), 6);
}

TEST(MyUtilsNumbers, ProgressStepsTowardsTheTargetAndSnapsWhenClose) {
  EXPECT_FLOAT_EQ(MyUtils::CalculateProgress(0, 10, 2, 1), 2);
  EXPECT_FLOAT_EQ(MyUtils::CalculateProgress(10, 0, 2, 1), 8);
  // 0.995 is 0.005 short of the target, so it snaps to 1; the step of 5 below would overshoot and
  // is held at 1.
  EXPECT_FLOAT_EQ(MyUtils::CalculateProgress(0, 1, 0.995f, 1), 1) << "within 0.007 of the target";
  EXPECT_FLOAT_EQ(MyUtils::CalculateProgress(0, 1, 5, 1), 1);
}

TEST(MyUtilsNumbers, CodesSplitBackIntoTheirParts) {
  // 12 * 1000000 + 345 * 1000 + 678, so category and index take three decimal digits each.
  const int code = MyUtils::CalculateCode(12, 345, 678);
  EXPECT_EQ(code, 12345678);
  EXPECT_EQ(MyUtils::CalculateTable(code), 12);
  EXPECT_EQ(MyUtils::CalculateCategory(code), 345);
  EXPECT_EQ(MyUtils::CalculateIndex(code), 678);
}

TEST(MyUtilsCurves, HermiteAndCatmullRomAgreeAndRunFromTheInnerPoints) {
  // The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend it.
  const Vec3 p0(0, 0, 0), p1(1, 2, 0), p2(4, 1, 3), p3(6, -2, 1);
  EXPECT_EQ(MyUtils::PointOnCurve(p0, p1, p2, p3, 0), p1);
  EXPECT_EQ(MyUtils::PointOnCurve(p0, p1, p2, p3, 1), p2);
  for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) {
    const Vec3 a = MyUtils::PointOnHermite(p0, p1, p2, p3, t), b = MyUtils::PointOnCurve(p0, p1, p2, p3, t);
    EXPECT_NEAR(glm::length(a - b), 0, 1e-5f) << t;
  }
}

TEST(MyUtilsCollections, QuicksortAndRandomizeKeepEveryElement) {
  Random random(5);
  std::vector<int> values;
  // 200 draws from so small a range must repeat values, so the sort is tested with duplicates.
  for (int i = 0; i < 200; ++i) values.push_back(random.Range(0, 30));
  std::vector<int> sorted = values;
  MyUtils::Quicksort(sorted, 0, static_cast<int>(sorted.size()) - 1);
  std::vector<int> expected = values;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
  std::vector<int> part = {5, 4, 3, 2, 1};
  MyUtils::Quicksort(part, 1, 3);
  EXPECT_EQ(part, (std::vector<int>{5, 2, 3, 4, 1})) << "only between the two indexes";
  std::vector<int> input = values;
  // Randomize empties the vector it is given, so it gets a copy and values stays whole for the
  // comparison.
  std::vector<int> shuffled = MyUtils::Randomize(input, random);
  EXPECT_TRUE(input.empty());
  EXPECT_NE(shuffled, values);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, expected);
  std::string word = MyUtils::ShuffleString("abcdefgh", random);
  std::sort(word.begin(), word.end());
  EXPECT_EQ(word, "abcdefgh");
}

TEST(MyUtilsCollections, MergeOverwritesExistingKeys) {
  std::map<std::string, int> target{{"a", 1}, {"b", 2}};
  MyUtils::MergeDictionary(target, {{"b", 5}, {"c", 6}});
  EXPECT_EQ(target, (std::map<std::string, int>{{"a", 1}, {"b", 5}, {"c", 6}}));
  // A null map holds no key. nullptr gives nothing to deduce from, so the types are spelled out,
  // and the extra parentheses keep their comma from splitting the macro argument.
  EXPECT_FALSE((MyUtils::ContainsKey<std::string, int>(nullptr, "a")));
  EXPECT_TRUE(MyUtils::ContainsKey(&target, std::string("c")));
}

class ClickFeedbackTest : public ShellTest {};

TEST_F(ClickFeedbackTest, PressSwellsAndReturnsOnRealTimeAndARepeatRestartsFromOne) {
  GameObject* button = GameObject::Create("btnTest");
  Transform& t = button->transform();
  Time::SetTimeScale(0);
  MyUtils::PlayClickAction(&t);
  // Three frames of 1/60 s make 0.05 s, the moment when the scale is at 1.05.
  engine.RunFrames(3, 1 / 60.f);
  EXPECT_NEAR(t.localScale().x, 1.05f, 1e-4f) << "swollen after 0.05 s, though the game stands still";
  EXPECT_FLOAT_EQ(t.localScale().z, 1) << "depth is never scaled";
  MyUtils::PlayClickAction(&t);
  EXPECT_FLOAT_EQ(t.localScale().x, 1) << "a second press starts again from 1";
  // Seven frames, about 0.117 s, outlast the swell and the return, so no tween may be left.
  engine.RunFrames(7, 1 / 60.f);
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  EXPECT_FALSE(Tween::IsTweening(&t));
  MyUtils::PlayClickAction(&t);
  engine.RunFrames(1, 1 / 60.f);
  // Stopped on the way up; the frames that follow would reveal a tween still running.
  MyUtils::StopClickAction(&t);
  engine.RunFrames(3, 1 / 60.f);
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
  MyUtils::PlayClickAction(nullptr);
  Time::SetTimeScale(1);
}

TEST_F(ClickFeedbackTest, TexturesFromFilesNeedADecodableImage) {
  GameObject* holder = GameObject::Create("imgPicture");
  auto* image = holder->AddComponent<ui::Image>();
  const std::filesystem::path folder = assetsDir() / "files";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "empty.png");
  std::ofstream(folder / "noise.png") << "not an image at all";
  EXPECT_FALSE(MyUtils::loadTextureFromFile(*image, (folder / "missing.png").string()));
  EXPECT_FALSE(MyUtils::loadTextureFromFile(*image, (folder / "empty.png").string()));
  EXPECT_FALSE(MyUtils::loadTextureFromFile(*image, (folder / "noise.png").string()));
  const std::filesystem::path png =
      std::filesystem::path(HOLM_BINARY_DIR) / "generated-assets/Sprites_2/02_common/common_star_on.png";
  ASSERT_TRUE(std::filesystem::exists(png));
  ASSERT_TRUE(MyUtils::loadTextureFromFile(*image, png.string()));
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->pivot, Vec2(0.5f));
  EXPECT_EQ(image->sprite()->texture->filter, TextureFilter::Linear);
  EXPECT_GT(image->sprite()->texture->width(), 0);
}

}  // namespace
}  // namespace holm::shelltest
