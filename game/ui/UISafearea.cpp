/*
 * Fits a canvas and its panels to the screen scale, a fraction for each axis. The scale enlarges
 * the scaler's reference resolution, and half of what it leaves over on each axis becomes a shift
 * that pulls the panel in and pushes the backgrounds out. These values are worked out on demand
 * and kept until the screen size changes. Awake applies the shift to the offsets once; Update only
 * refits the scaler.
 */
#include "game/ui/UISafearea.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"

namespace holm {

void UISafearea::Describe(ComponentTypeBuilder<UISafearea>& t) {
  t.Field("_canvasScaler", &UISafearea::_canvasScaler);
  t.Field("_panel", &UISafearea::_panel);
  t.Field("_bg", &UISafearea::_bg);
}

// "0.9|1" gives (0.9, 1), and text without a bar gives (1, 1). A part that is zero or unreadable
// counts as 1, which keeps 1 / scale finite later.
Vec2 UISafearea::getScreenScaleVector() {
  const std::string text = getScreenScale();
  const size_t bar = text.find('|');
  if (bar == std::string::npos) return {1, 1};
  auto part = [](const std::string& s) {
    const float value = std::strtof(s.c_str(), nullptr);
    return value == 0 ? 1.f : value;
  };
  return {part(text.substr(0, bar)), part(text.substr(bar + 1))};
}

Vec2 UISafearea::screenScale() {
  if (_screenScale == Vec2(0, 0)) _screenScale = getScreenScaleVector();
  return _screenScale == Vec2(0, 0) ? Vec2(1, 1) : _screenScale;
}

Vec2 UISafearea::scaledResolution() {
  const Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  if (_scaledResolution != Vec2(0, 0) && screen == _scaledForScreen) return _scaledResolution;
  // Kept from the first scaler seen, because FitScaler overwrites referenceResolution; reading it
  // again would stretch an already stretched value.
  if (_defaultResolution == Vec2(0, 0)) {
    const ui::CanvasScaler* scaler = FindObjectOfType<ui::CanvasScaler>();
    if (!scaler) return _scaledResolution;
    _defaultResolution = scaler->referenceResolution;
  }
  const Vec2 scale = screenScale();
  // The axis with the smaller scale decides for both, which keeps the proportions: (0.9, 1) gives
  // 1.11, so 1920 x 1080 becomes about 2133 x 1200.
  const float stretch = std::max(1 / scale.x, 1 / scale.y);
  _scaledResolution = ui::CanvasScaler::WidenedResolution(_defaultResolution, screen) * stretch;
  _scaledForScreen = screen;
  // The shift derives from the resolution just changed, so it is marked for recalculation.
  _shiftValue = {-1, -1};
  return _scaledResolution;
}

Vec2 UISafearea::shiftValue() {
  if (_shiftValue == Vec2(-1, -1)) {
    const Vec2 scaled = scaledResolution();
    const Vec2 scale = screenScale();
    // Half of the leftover goes to each side: scale (0.9, 1) at 2133 x 1200 gives a shift of about
    // (107, 0).
    _shiftValue = {(1 - scale.x) * scaled.x * 0.5f, (1 - scale.y) * scaled.y * 0.5f};
  }
  return _shiftValue;
}

ui::CanvasScaler* UISafearea::Scaler() const {
  if (ui::CanvasScaler* set = _canvasScaler.Get()) return set;
  // The root's own scaler before any other scene's.
  if (ui::CanvasScaler* own = gameObject().GetComponent<ui::CanvasScaler>()) return own;
  return FindObjectOfType<ui::CanvasScaler>();
}

void UISafearea::Awake() {
  ui::CanvasScaler* scaler = Scaler();
  if (!scaler) return;
  // Taken from this component's scaler before scaledResolution() would search the scene for one.
  if (_defaultResolution == Vec2(0, 0)) _defaultResolution = scaler->referenceResolution;
  FitScaler(*scaler);
  const Vec2 shift = shiftValue();
  if (shift == Vec2(-1, -1)) return;
  if (ui::RectTransform* panel = _panel.Get()) {
    // The shift is added to the current offsets, so a second pass would move the edges again.
    panel->SetOffsetMin(panel->offsetMin() + shift);
    panel->SetOffsetMax(panel->offsetMax() - shift);
  }
  for (const Handle<ui::RectTransform>& bg : _bg) {
    if (ui::RectTransform* rect = bg.Get()) {
      rect->SetOffsetMin(rect->offsetMin() - shift);
      rect->SetOffsetMax(rect->offsetMax() + shift);
    }
  }
}

void UISafearea::Update() {
  if (Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) == _fittedForScreen) return;
  // Without a scaler the screen size stays unrecorded, so the next frame tries again.
  if (ui::CanvasScaler* scaler = Scaler()) FitScaler(*scaler);
}

void UISafearea::FitScaler(ui::CanvasScaler& scaler) {
  _fittedForScreen = Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const Vec2 scaled = scaledResolution();
  // Zero means that no reference resolution has been found yet, and the scaler keeps its own.
  if (scaled != Vec2(0, 0) && scaled != scaler.referenceResolution) scaler.referenceResolution = scaled;
}

}  // namespace holm
