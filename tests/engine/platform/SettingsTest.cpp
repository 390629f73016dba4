/*
 * Checks that typed reads from JSON settings give the stored value when its kind fits and the
 * caller's default otherwise. One test reads nested keys from text, the other loads files that are
 * missing, broken or not regular files. Log lines are counted as well, since a value of the wrong
 * kind is reported once per key.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "tests/support/TempDir.h"

using namespace holm;

TEST(Settings, TypedReadsFollowDottedPathsAndFallBackOnTheWrongKind) {
  Log::ResetOnce();
  const Settings s = Settings::FromText(R"({
    "match": {"address": "127.0.0.1", "port": 7301, "timeout": 2.5},
    "consent": {"checkUrl": "", "enabled": true},
    "port": "text"
  })",
                                        "test");
  EXPECT_EQ(s.GetString("match.address", "x"), "127.0.0.1");
  EXPECT_EQ(s.GetInt("match.port", 1), 7301);
  EXPECT_FLOAT_EQ(s.GetFloat("match.timeout"), 2.5f);
  EXPECT_FLOAT_EQ(s.GetFloat("match.port"), 7301.f);  // a whole number is a number too
  EXPECT_EQ(s.GetString("consent.checkUrl", "default"), "");
  EXPECT_TRUE(s.GetBool("consent.enabled"));
  EXPECT_TRUE(s.HasKey("match"));
  // "match.address" is a string, so a path that goes on below it is simply missing.
  EXPECT_FALSE(s.HasKey("match.address.more"));
  EXPECT_EQ(s.GetString("missing.key", "d"), "d");

  LogCapture log;
  EXPECT_EQ(s.GetInt("port", 9), 9);
  // Numbers convert one way only: the whole 7301 was read as a float above, but 2.5 is not cut
  // down to an int.
  EXPECT_EQ(s.GetInt("match.timeout", 9), 9);
  EXPECT_EQ(s.GetString("match.port", "d"), "d");
  EXPECT_FALSE(s.GetBool("match.address", false));
  // The fifth failed read repeats the key "port", so four lines are expected.
  EXPECT_EQ(s.GetInt("port", 9), 9);
  EXPECT_EQ(log.Count("using the default"), 4);  // once per key
}

TEST(Settings, MissingOrBrokenFilesGiveTheDefaults) {
  Log::ResetOnce();
  holm::test::TempDir dir;
  LogCapture log;
  EXPECT_EQ(Settings::FromFile(dir.path() / "settings.json").GetString("match.address", "loopback"), "loopback");
  // A missing settings file is normal and gives no log line, unlike the broken one below.
  EXPECT_TRUE(log.Lines().empty());

  std::ofstream(dir.path() / "broken.json") << "{\"match\": ";
  EXPECT_EQ(Settings::FromFile(dir.path() / "broken.json").GetInt("match.port", 7301), 7301);
  EXPECT_TRUE(log.Contains("not a JSON object"));

  // A pipe where the file should be is not waited on.
  ASSERT_EQ(mkfifo((dir.path() / "pipe.json").c_str(), 0600), 0);
  EXPECT_EQ(Settings::FromFile(dir.path() / "pipe.json").GetInt("match.port", 7301), 7301);
  EXPECT_TRUE(log.Contains("pipe.json: is not a regular file; using the defaults"));
}
