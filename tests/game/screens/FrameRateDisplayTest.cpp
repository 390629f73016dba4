/*
 * Checks that the frame rate display exists only if the debug switch was on when MainManager came
 * up, and that its text follows the frame lengths fed to the engine.
 */
#include "game/ui/FrameRateDisplay.h"

#include <gtest/gtest.h>

#include "game/data/MetaInfo.h"
#include "game/progress/MainManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/FreshDataDirectory.h"

namespace holm::screentest {
namespace {

class FrameRateDisplayTest : public ScreensFixture {
 protected:
  void TearDown() override {
    // The switch is static and outlives the test, so leaving it on would give the other test a
    // display.
    MetaInfo::debugFrame = false;
    ScreensFixture::TearDown();
  }
  test::FreshDataDirectory data;
};

TEST_F(FrameRateDisplayTest, OffUnlessTheDebugSwitchIsOn) {
  MainManager::Instance();
  EXPECT_FALSE(FrameRateDisplay::HasInstance());
}

TEST_F(FrameRateDisplayTest, ShowsTheRateOfTheLastHalfSecondOnTopOfEveryScene) {
  MetaInfo::debugFrame = true;
  MainManager::Instance();
  ASSERT_TRUE(FrameRateDisplay::HasInstance());
  const ui::Text* label = FrameRateDisplay::Instance()->label();
  ASSERT_NE(label, nullptr);
  // 31 frames of 1/60 s last just over half a second, enough to complete one measurement.
  engine.RunFrames(31, 1.f / 60);
  EXPECT_EQ(label->text(), "60.0 FPS  16.7 ms");
  engine.RunFrames(60, 1.f / 30);
  EXPECT_EQ(label->text(), "30.0 FPS  33.3 ms");
  EXPECT_EQ(FrameRateDisplay::Describe(0, 0), "-- FPS");
}

}  // namespace
}  // namespace holm::screentest
