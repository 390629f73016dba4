#pragma once
// Where a touch lands on the HUD's canvas: pixels (origin bottom left) to canvas world units, whose
// design centre (640, 360) is the screen centre whatever the screen's size and aspect.
#include "engine/core/Math.h"

namespace holm {

class Transform;

class CanvasTouch {
 public:
  static constexpr float kDesignCentreX = 640;
  static constexpr float kDesignCentreY = 360;

  // Scaled by the size of the root canvas above `widget` (the 1280 x 720 design size without one).
  static Vec2 ToCanvas(const Vec2& pixel, const Transform& widget);
};

}  // namespace holm
