/*
 * Computes pixels per canvas unit from the scale mode and screen size, and separately widens a
 * reference resolution to the screen's aspect.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace holm::ui {

void CanvasScaler::Describe(ComponentTypeBuilder<CanvasScaler>& t) {
  t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

float CanvasScaler::ScaleFor(const Vec2& screen) const {
  // The floor keeps the result positive, since the canvas divides by it.
  constexpr float kSmallest = 1e-4f;
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, kSmallest);
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  // Blending logarithms treats doubling and halving evenly. For 2560 × 720 against 1280 × 720 with
  // match 0.5, the logs are 1 and 0, the blend is 0.5 and the scale about 1.41.
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::max(std::exp2(logWidth + (logHeight - logWidth) * match), kSmallest);
}

Vec2 CanvasScaler::WidenedResolution(const Vec2& reference, const Vec2& screen) {
  // Without a usable aspect the reference is returned unchanged, avoiding a division by zero.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return reference;
  const float screenAspect = screen.y / screen.x;
  const float referenceAspect = reference.y / reference.x;
  // A relatively taller screen gets more height; a wider one more width.
  if (referenceAspect < screenAspect) return {reference.x, reference.x * screenAspect};
  return {reference.y / screenAspect, reference.y};
}

}  // namespace holm::ui
