/*
 * Feeds steady frame times to a governor and checks the scale it arrives at: a full window of
 * updates moves it by 0.1 or leaves it, between 0.5 and 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SceneScaleGovernor.h"

using namespace holm;

namespace {
float Feed(SceneScaleGovernor& governor, int windows, float seconds) {
  for (int i = 0; i < windows * SceneScaleGovernor::kWindow; ++i) governor.Update(seconds);
  return governor.scale();
}
}  // namespace

TEST(SceneScaleGovernor, StepsTowardTheBudgetOncePerWindowWithinItsRange) {
  struct Case {
    float frameMs;
    int windows;
    float expected;
  };
  // Slow windows cost 0.1 apiece: at 30 ms one gives 0.9, three give 0.7, and twenty stop at the
  // floor of 0.5.
  for (const Case& c : std::vector<Case>{{30, 1, 0.9f}, {30, 3, 0.7f}, {30, 20, 0.5f}, {16.5f, 5, 1}, {5, 5, 1}}) {
    SceneScaleGovernor governor;
    EXPECT_NEAR(Feed(governor, c.windows, c.frameMs / 1000), c.expected, 1e-4f) << c.frameMs << " ms x " << c.windows;
  }
  SceneScaleGovernor governor;
  Feed(governor, 20, 0.030f);
  // From the floor, two light windows give 0.5 + 2 * 0.1 = 0.7.
  EXPECT_NEAR(Feed(governor, 2, 0.010f), 0.7f, 1e-4f) << "light frames win the picture back";
  EXPECT_NEAR(Feed(governor, 3, 0.014f), 0.7f, 1e-4f) << "near the budget it holds";
  for (int i = 0; i < SceneScaleGovernor::kWindow - 1; ++i) governor.Update(1.f);
  EXPECT_NEAR(governor.scale(), 0.7f, 1e-4f) << "no decision before the window is full";
}
