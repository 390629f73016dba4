#pragma once
// The window's size in pixels and the part of it not covered by notches or rounded corners. The
// window layer sets them; headless runs keep the 1280 × 720 reference size.
#include <functional>

namespace holm {

// Pixels, origin at the bottom left.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  static ScreenRect safeArea();

  // Sizes below one pixel are refused. The safe area becomes the whole new screen.
  static void SetSize(int width, int height);
  // Clipped to the screen.
  static void SetSafeArea(const ScreenRect& area);
  // Full screen or a window. The window layer hands over how to switch; without a window (headless,
  // screenshots) there is nothing to switch and the screen counts as windowed.
  static bool fullScreen();
  // False when there is no window to switch.
  static bool SetFullScreen(bool on);
  static void SetFullScreenSwitch(std::function<bool()> isFullScreen, std::function<void(bool)> setFullScreen);
  static void Reset();
};

}  // namespace holm
