/*
 * Checks that the static Screen state clips the safe area to the screen, and that a new size
 * brings back the full area.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"

using namespace holm;

TEST(Screen, SafeAreaStaysInsideTheScreenAndResetsWithItsSize) {
  Screen::Reset();
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 1280, 720}));

  Screen::SetSafeArea({88, 0, 1104, 720});  // a notch on each side
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{88, 0, 1104, 720}));
  // x spans -10 to 1990 and is cut to 0..1280; y spans 700 to 800 and is cut to 700..720, leaving
  // a height of 20.
  Screen::SetSafeArea({-10, 700, 2000, 100});
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 700, 1280, 20}));

  Screen::SetSize(2400, 1080);
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 2400, 1080}));
  // A zero width is refused, so the old size stays.
  Screen::SetSize(0, 500);
  EXPECT_EQ(Screen::width(), 2400);
  Screen::Reset();
}
