/*
 * Keeps the screen size, the safe area and the full-screen callbacks in one shared state that all
 * the static methods read and change. SetSize resets the safe area, so a window layer must call
 * SetSafeArea after it, not before. Full-screen calls go to the callbacks and keep no flag here.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace holm {

namespace {
struct State {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  ScreenRect safeArea{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};
  std::function<bool()> isFullScreen;
  std::function<void(bool)> setFullScreen;
};
State& S() {
  static State state;
  return state;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
ScreenRect Screen::safeArea() { return S().safeArea; }

bool Screen::fullScreen() { return S().isFullScreen && S().isFullScreen(); }

bool Screen::SetFullScreen(bool on) {
  if (!S().setFullScreen) return false;
  S().setFullScreen(on);
  return true;
}

void Screen::SetFullScreenSwitch(std::function<bool()> isFullScreen, std::function<void(bool)> setFullScreen) {
  S().isFullScreen = std::move(isFullScreen);
  S().setFullScreen = std::move(setFullScreen);
}

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warn("Screen: size {} x {} refused", width, height);
    return;
  }
  S().width = width;
  S().height = height;
  S().safeArea = ScreenRect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(const ScreenRect& area) {
  if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) || !std::isfinite(area.height))
    return;
  const float w = static_cast<float>(S().width), h = static_cast<float>(S().height);
  const float left = std::clamp(area.x, 0.f, w), bottom = std::clamp(area.y, 0.f, h);
  // The far edges are clamped from the near ones, so a negative size becomes zero. On a 1280-wide
  // screen, x -20 with width 100 gives left 0, right 80 and width 80.
  const float right = std::clamp(area.x + area.width, left, w), top = std::clamp(area.y + area.height, bottom, h);
  S().safeArea = ScreenRect{left, bottom, right - left, top - bottom};
}

// Drops the full-screen callbacks too, so SetFullScreen returns false until they are set again.
void Screen::Reset() { S() = State{}; }

}  // namespace holm
