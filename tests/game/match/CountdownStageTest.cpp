// A stage-mode run of a stage after the first, headless through the real game: play waits for the
// start count-down.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/match/MultiStartPopup.h"
#include "game/ui/UIManager.h"
#include "tests/integration/drive/StageDrive.h"

namespace holm::drivetest {
namespace {

constexpr float kFrame = 1 / 60.f;

TEST(CountdownStage, TheSecondStageStartsPlayOnlyAfterTheThreeSecondCountdown) {
  StageDrive drive(2);
  // Sums game time, not frames: a frame drawn while the time scale is 0 adds nothing, so the sum
  // measures the count-down's own length.
  float countdownSeconds = 0;
  int lastCountdownFrame = -1;
  int firstPlayingFrame = -1;
  bool playedDuringCountdown = false;
  // Runs 360 frames, about six seconds at kFrame each, which leaves room for the three-second
  // count-down and for play to begin after it.
  drive.Run(6 * 60, [&](StageDrive& d) {
    const bool counting = UIManager::Instance()->IsTopView(MultiStartPopup::GetViewName());
    if (counting) {
      countdownSeconds += kFrame * Time::timeScale();
      lastCountdownFrame = d.frame();
      playedDuringCountdown |= d.playing();
    }
    // A negative value means play has not been seen yet, so later playing frames leave the first
    // one in place.
    if (d.playing() && firstPlayingFrame < 0) firstPlayingFrame = d.frame();
  });
  ASSERT_GE(lastCountdownFrame, 0) << "the count-down was shown";
  EXPECT_FALSE(playedDuringCountdown);
  EXPECT_NEAR(countdownSeconds, 3.f, 2 * kFrame) << "three steps of game time";
  ASSERT_GE(firstPlayingFrame, 0) << "play began";
  EXPECT_EQ(firstPlayingFrame, lastCountdownFrame + 1) << "at once when the count-down ends";
}

}  // namespace
}  // namespace holm::drivetest
