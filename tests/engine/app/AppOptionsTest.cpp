/*
 * Checks how AppOptions::Parse turns a list of arguments into options and an error text. One test
 * feeds it good command lines and reads the fields back; the other runs a table of bad ones and
 * compares the whole message, so a reworded message or a changed limit must be carried over to
 * that table.
 */
#include <gtest/gtest.h>

#include "engine/app/launch/AppOptions.h"

using namespace holm;
using Args = std::vector<std::string>;

TEST(AppOptions, GoodCommandLines) {
  const auto none = AppOptions::Parse({});
  EXPECT_EQ(none.error, "");
  EXPECT_FALSE(none.options.headless);
  // An option left out stays an empty optional, which keeps it apart from a given value such as
  // the seed 0 tested below.
  EXPECT_FALSE(none.options.frames.has_value());
  EXPECT_FALSE(none.options.seed.has_value());
  EXPECT_FALSE(none.options.renderScale.has_value());
  EXPECT_EQ(none.options.width, 1280);
  EXPECT_EQ(none.options.height, 720);

  // Mixes the spellings `--name value` and `--name=value`. The seed is 2^64 - 1, the largest
  // 64-bit unsigned number, so parsing it through a signed or narrower type would fail here.
  const auto all = AppOptions::Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets=/a", "--seed",
                                      "18446744073709551615", "--stage=42", "--screenshot", "shot.png", "--width",
                                      "1920", "--height=1080", "--frames", "5", "--render-scale", "60"});
  ASSERT_EQ(all.error, "");
  const AppOptions& o = all.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 5);  // the last one wins
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.assetsDir, "/a");
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.stage, "42");
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_EQ(o.width, 1920);
  EXPECT_EQ(o.height, 1080);
  EXPECT_EQ(o.renderScale, 60);
  EXPECT_FALSE(o.help);
  EXPECT_TRUE(AppOptions::Parse({"--help"}).options.help);
  EXPECT_EQ(AppOptions::Parse({"--seed", "0"}).options.seed, 0u);
  EXPECT_EQ(AppOptions::Parse({"--autoplay", "M07"}).options.autoplay, "M07");
}

TEST(AppOptions, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    Args args;
    std::string error;
  };
  // What counts as a value matters here. After `--frames=` the value is already fixed as empty, so
  // the following 5 is not used. A next word that starts with two dashes is not taken as a value,
  // but "-1" is, and then fails the range check.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "abc"}, "--frames needs a whole number from 1 to 2147483647, got \"abc\""},
      {{"--frames", "0"}, "--frames needs a whole number from 1 to 2147483647, got \"0\""},
      {{"--frames", "12x"}, "--frames needs a whole number from 1 to 2147483647, got \"12x\""},
      {{"--frames", "99999999999"}, "--frames needs a whole number from 1 to 2147483647, got \"99999999999\""},
      {{"--frames=", "5"}, "--frames needs a whole number from 1 to 2147483647, got \"\""},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, got \"-1\""},
      {{"--width", "0"}, "--width needs a whole number from 1 to 16384, got \"0\""},
      {{"--height", "+720"}, "--height needs a whole number from 1 to 16384, got \"+720\""},
      {{"--render-scale", "20"}, "--render-scale needs a whole number from 25 to 100, got \"20\""},
      {{"--stage="}, "--stage needs a stage"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--data-dir", "--headless"}, "--data-dir needs a value"},
      {{"--screenshot="}, "--screenshot needs a file name"},
      {{"--autoplay="}, "--autoplay needs a stage"},
      {{"--autoplay", "--headless"}, "--autoplay needs a value"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"-h"}, "unknown option \"-h\""},
      {{"--headless", "stage5"}, "unexpected argument \"stage5\""},
  };
  for (const Case& c : cases) {
    // Joins the arguments only to show which row failed.
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    EXPECT_EQ(AppOptions::Parse(c.args).error, c.error) << joined;
  }
}
