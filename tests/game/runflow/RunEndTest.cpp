/*
 * Checks the rule that ends a run through plain function calls, without a scene or a clock: a
 * table goes through Reached, and CrashAllowance is checked on its own.
 */
#include "game/stage/RunEnd.h"

#include <gtest/gtest.h>

namespace holm {
namespace {

struct EndCase {
  const char* name;
  GameMode mode;
  int remainMissionCount;
  int crashCount;
  // Time left, which may run below zero: in a challenge -0.25 ends the run while exactly 0 does
  // not.
  float playTime;
  bool ended;
};

// The clock ends a stage or two-player run itself; only a challenge is also ended by the rule.
constexpr EndCase kCases[] = {
    {"missions left, no crash", GameMode::GM_STAGE, 2, 0, 10, false},
    {"missions done", GameMode::GM_STAGE, 0, 0, 10, true},
    {"one crash in a stage", GameMode::GM_STAGE, 2, 1, 10, true},
    {"one crash in a challenge", GameMode::GM_CHALLENGE, 2, 1, 10, true},
    {"one crash in a race", GameMode::GM_MULTI, 2, 1, 10, true},
    {"challenge time out", GameMode::GM_CHALLENGE, 2, 0, -0.25f, true},
    {"challenge at exactly 0", GameMode::GM_CHALLENGE, 2, 0, 0, false},
    {"stage time out is the clock's", GameMode::GM_STAGE, 2, 0, -0.25f, false},
    {"race time out is the clock's", GameMode::GM_MULTI, 2, 0, -0.25f, false},
};

TEST(RunEnd, EndsOnMissionsCrashesOrAChallengesTime) {
  for (const EndCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunEnd::Reached(c.mode, c.remainMissionCount, c.crashCount, c.playTime), c.ended);
  }
}

// A stage run without a crash has an allowance of 1. Five crashes give 0 and not -4, so callers
// can use the result as a count.
TEST(RunEnd, TheAllowanceNeverGoesBelowZero) {
  EXPECT_EQ(RunEnd::CrashAllowance(GameMode::GM_STAGE, 0), 1);
  EXPECT_EQ(RunEnd::CrashAllowance(GameMode::GM_STAGE, 5), 0);
}

}  // namespace
}  // namespace holm
