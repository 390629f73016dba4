// The stages that combine traffic, lights, limits and blocks are won by a careful driver within
// their time limit, with time left for stars.
#include <gtest/gtest.h>

#include "CarefulDriver.h"
#include "CarefulParker.h"
#include "StageDrive.h"
#include "engine/input/KeyCode.h"
#include "game/stage/GameView.h"

using namespace holm;
using namespace holm::drivetest;

namespace {

constexpr int kSecond = 60;

struct AutopilotCase {
  int stage;
  int preferredLane;
  float cruiseKmh;
};

class StageAutopilot : public ::testing::TestWithParam<AutopilotCase> {};

TEST_P(StageAutopilot, ACarefulDriverWinsWithTimeLeft) {
  const AutopilotCase c = GetParam();
  CarefulDriver driver(c.preferredLane, c.cruiseKmh);
  StageDrive drive(c.stage);
  const RunOutcome outcome = drive.Run(180 * kSecond, [&driver](StageDrive& d) {
    if (!d.playing()) return;
    if (d.frame() % 30 == 0) d.Tap(KeyCode::Alpha4);  // D
    driver(d);
  });
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.crashes, 0);
  EXPECT_EQ(outcome.remainMissions, 0) << "missions left when the run ended";
  // A careful drive keeps the second star (more than 5 s left).
  EXPECT_GT(outcome.playTime, 5.f);
}

INSTANTIATE_TEST_SUITE_P(CombinedStages, StageAutopilot,
                         ::testing::Values(AutopilotCase{7, 1, 35}, AutopilotCase{9, 2, 35}, AutopilotCase{10, 1, 35}),
                         [](const auto& testInfo) { return "Stage" + std::to_string(testInfo.param.stage); });

// Stage 8's bays are entered from the lot's aisle with a turn this autopilot cannot line up.
TEST(StageAutopilotParking, TheFirstLotIsParkedFromTheArrowsWithTimeLeft) {
  CarefulParker parker;
  StageDrive drive(2);
  const RunOutcome outcome = drive.Run(120 * kSecond, [&parker](StageDrive& d) {
    if (!d.playing()) return;
    parker(d);
  });
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.crashes, 0);
  EXPECT_EQ(outcome.remainMissions, 0);
  EXPECT_GT(outcome.playTime, 10.f);
}

}  // namespace
