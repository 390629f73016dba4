// holm_look's command line: picture options per subcommand, and the camera run's staging options.
#include <gtest/gtest.h>

#include "LookOptions.h"
#include "ShotDirector.h"

namespace holm {
namespace {

// A refusal has two parts, an empty result and a message, and each argument list must give both.
TEST(LookOptionsTest, RejectsMalformedOrMisplacedArguments) {
  const std::vector<std::vector<std::string>> rejected = {
      {},
      {"trees"},
      // A view's name becomes part of a file name.
      {"roads", "--view", "../up:1:0,0,0:0,0,1"},
      {"roads", "--view", "a/b:1:0,0,0:0,0,1"},
      {"roads", "--view", "v:-1:0,0,0:0,0,1"},
      {"roads", "--view", "v:1:0,0:0,0,1"},
      {"roads", "5:A1"},
      {"roads", "4:"},
      {"roads", "--size", "8000x720"},
      {"roads", "--size", "1280"},
      {"roads", "--sun", "40"},
      {"roads", "--seed", "-3"},
      {"roads", "--out"},
      // Roads, views and probes belong to "roads" only.
      {"cars", "4:A1"},
      {"rules", "--view", "v:1:0,0,0:0,0,1"},
      {"parking", "--probe", "10,10"},
  };
  for (const std::vector<std::string>& args : rejected) {
    // A new string for each list keeps the message of an earlier refusal from passing for this
    // one.
    std::string error;
    EXPECT_FALSE(LookOptions::Parse(args, error)) << ::testing::PrintToString(args);
    EXPECT_FALSE(error.empty()) << ::testing::PrintToString(args);
  }
}

TEST(LookOptionsTest, SubcommandsKeepTheirDefaultsUnlessTold) {
  std::string error;
  const auto cars = LookOptions::Parse({"cars"}, error);
  ASSERT_TRUE(cars) << error;
  EXPECT_EQ(cars->subject, LookSubject::Cars);
  EXPECT_EQ(cars->outDir, "cars");
  EXPECT_EQ(cars->width, 1600);
  EXPECT_TRUE(cars->roads.empty());

  const auto defaults = LookOptions::Parse({"roads"}, error);
  ASSERT_TRUE(defaults) << error;
  EXPECT_EQ(defaults->roads.size(), LookOptions::DefaultRoads().size());
  EXPECT_EQ(defaults->views.size(), LookOptions::DefaultViews().size());

  // A view is written as name, piece, then two points, so top:2:1,2,3:4,5,6 gives piece 2 and
  // target (4, 5, 6). A road is a level and its kinds.
  const auto told = LookOptions::Parse(
      {"roads", "--out", "shots", "--size", "640x360", "--view", "top:2:1,2,3:4,5,6", "3:A1,_B3"}, error);
  ASSERT_TRUE(told) << error;
  EXPECT_EQ(told->outDir, "shots");
  EXPECT_EQ(told->height, 360);
  // One view given means one view kept: it replaces the default list and is not added to it. The
  // same holds for roads.
  ASSERT_EQ(told->views.size(), 1u);
  EXPECT_EQ(told->views[0].piece, 2);
  EXPECT_EQ(told->views[0].target, Vec3(4, 5, 6));
  ASSERT_EQ(told->roads.size(), 1u);
  EXPECT_EQ(told->roads[0].level, 3);
  // A kind may be written with or without the leading underscore; A1 gains one and _B3 keeps its
  // own, with no second added.
  EXPECT_EQ(told->roads[0].kinds, (std::vector<std::string>{"_A1", "_B3"}));
}

TEST(ShotPlanTest, TakesItsOwnOptionsAndLeavesTheGameOnes) {
  // The plan's options stand between the game's, so the check on what is left also shows that the
  // rest keeps its order and its values.
  std::vector<std::string> args = {"--stage", "3",        "--place-at", "10",       "--place",
                                   "1,2,90",  "--end-at", "40",         "--frames", "60"};
  ShotPlan plan;
  std::string error;
  ASSERT_TRUE(ShotPlan::Extract(args, plan, error)) << error;
  EXPECT_EQ(args, (std::vector<std::string>{"--stage", "3", "--frames", "60"}));
  ASSERT_EQ(plan.placements.size(), 1u);
  // The frame comes from --place-at and the ground point from the --place after it. A --place with
  // no frame before it is refused, as the first rejected list shows.
  EXPECT_EQ(plan.placements[0].frame, 10);
  EXPECT_EQ(plan.placements[0].ground, Vec3(1, 2, 90));
  EXPECT_EQ(plan.endFrame, 40);

  const std::vector<std::vector<std::string>> rejected = {
      {"--place", "1,2,3"}, {"--place-at", "x"}, {"--place-at", "5", "--place", "1,2"}, {"--end-at", "-1"}};
  // Each list is taken by value because Extract removes the options it recognises from the vector
  // it is given.
  for (std::vector<std::string> bad : rejected) {
    ShotPlan ignored;
    error.clear();
    EXPECT_FALSE(ShotPlan::Extract(bad, ignored, error)) << ::testing::PrintToString(bad);
  }
}

}  // namespace
}  // namespace holm
