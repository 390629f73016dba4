/*
 * Checks how a RecordCar merges incoming samples into its lists of positions and angles, and how
 * it is written as JSON and read back. Both lists follow the same rules, so the merge tests feed
 * one list to both and expect equal results. The JSON tests fix the exact text, the way back from
 * it and the input that Decode must refuse.
 */
#include "game/data/RecordCar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace holm {
namespace {

// Builds samples that differ only in x, so a case can be read as a row of numbers.
std::vector<Vec3> Xs(std::initializer_list<float> xs) {
  std::vector<Vec3> out;
  for (float x : xs) out.push_back(Vec3(x, 0, 0));
  return out;
}

TEST(RecordCarMerge, GapsAreBridgedOnTheLineAndStoredSamplesReplaced) {
  struct Case {
    const char* what;
    std::vector<Vec3> before;
    std::vector<Vec3> incoming;
    int frame;
    std::vector<Vec3> after;
  };
  // The frame is the index of the first incoming sample. In the first case the last stored sample
  // is 3 at index 1 and 12 lands at index 4, so each step is (12 - 3) / 3 = 3 and the gap is
  // filled with 6 and 9. With nothing stored there is no line to follow, so indexes 0 to 2 repeat
  // the 5.
  const Case cases[] = {
      {"gap after two samples: thirds of the way", Xs({0, 3}), Xs({12}), 4, Xs({0, 3, 6, 9, 12})},
      {"empty record: copies of the first incoming sample", {}, Xs({5, 7}), 3, Xs({5, 5, 5, 5, 7})},
      {"overlap replaces, then appends", Xs({0, 1, 2}), Xs({10, 11, 12}), 1, Xs({0, 10, 11, 12})},
      {"right after the last: plain append", Xs({0, 1}), Xs({2}), 2, Xs({0, 1, 2})},
  };
  for (const Case& c : cases) {
    RecordCar record;
    record.listPosition = c.before;
    record.listEulerAngles = c.before;
    record.SetData(c.incoming, c.incoming, c.frame);
    ASSERT_EQ(record.listPosition.size(), c.after.size()) << c.what;
    for (size_t i = 0; i < c.after.size(); ++i) {
      EXPECT_NEAR(record.listPosition[i].x, c.after[i].x, 1e-5f) << c.what << " position " << i;
      EXPECT_NEAR(record.listEulerAngles[i].x, c.after[i].x, 1e-5f) << c.what << " rotation " << i;
    }
  }
}

TEST(RecordCarMerge, NothingIsStoredPastTheLongestRun) {
  RecordCar record;
  // The gap before the last slot is filled, 1 takes that slot, and 2 and 3 are dropped.
  record.SetData(Xs({1, 2, 3}), Xs({1, 2, 3}), RecordCar::kMaxSamples - 1);
  EXPECT_EQ(record.listPosition.size(), static_cast<size_t>(RecordCar::kMaxSamples));
  // A frame this far out must neither store its sample nor fill the gap up to it.
  record.SetData(Xs({9}), Xs({9}), 1 << 30);
  EXPECT_EQ(record.listPosition.size(), static_cast<size_t>(RecordCar::kMaxSamples));
}

TEST(RecordCarJson, KeysInOrderComponentsTimesTenCutOnlyForFiles) {
  RecordCar record;
  record.length = 2;
  record.carIndex = 3;
  record.gameClearFrame = 7;
  record.listPosition = {Vec3(1.25f, -0.5f, 2)};
  record.listEulerAngles = {Vec3(0, 90.05f, 0)};
  // With true, each component times ten loses its fraction: 1.25 becomes 12.5 and is written as
  // 12.0, and 90.05 becomes 900.0. The length is written as set, though one sample is stored, and
  // an end that was not set is -1.
  EXPECT_EQ(
      record.Encode(true),
      R"({"length":2,"carIndex":3,"gameClearFrame":7,"gameOverFrame":-1,"listPosition":[{"x":12.0,"y":-5.0,"z":20.0}],)"
      R"("listEulerAngles":[{"x":0.0,"y":900.0,"z":0.0}]})");
  // With false the fraction stays, so dividing by ten again gives back 1.25, which the cut form
  // could not.
  const std::optional<RecordCar> back = RecordCar::Decode(record.Encode(false));
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->listPosition[0].x, 1.25f, 1e-5f);
  EXPECT_NEAR(back->listEulerAngles[0].y, 90.05f, 1e-4f);
  EXPECT_EQ(back->gameClearFrame, 7);
  EXPECT_EQ(back->carIndex, 3);
}

TEST(RecordCarJson, RefusesWhatIsNotADriveOrClaimsMoreThanARun) {
  // The loop runs up to and including kMaxSamples, so the list is just one sample too long.
  const std::string tooMany = [] {
    std::string list;
    for (int i = 0; i <= RecordCar::kMaxSamples; ++i) list += std::string(i ? "," : "") + R"({"x":0,"y":0,"z":0})";
    return R"({"listPosition":[)" + list + "]}";
  }();
  // Only -1 may stand for a missing end, so -2 is refused. The last text would be valid JSON, as
  // leading spaces are allowed, and so fails on its size alone.
  const std::string cases[] = {
      "",
      "not json",
      "[1,2]",
      R"({"length":"five"})",
      R"({"length":-1})",
      R"({"length":100000000})",
      R"({"gameClearFrame":-2})",
      R"({"gameOverFrame":2147483647})",
      R"({"carIndex":18})",
      R"({"listPosition":{"x":1}})",
      R"({"listPosition":[{"x":1,"y":2}]})",
      R"({"listPosition":[{"x":"1","y":2,"z":3}]})",
      R"({"listEulerAngles":[{"x":1e30,"y":0,"z":0}]})",
      tooMany,
      std::string(RecordCar::kMaxJsonBytes + 1, ' ') + "{}",
  };
  // The cut keeps a failure readable, since the last two texts are very long.
  for (const std::string& text : cases) EXPECT_FALSE(RecordCar::Decode(text)) << text.substr(0, 80);
  EXPECT_TRUE(RecordCar::Decode("{}")) << "every key may be missing";
}

}  // namespace
}  // namespace holm
