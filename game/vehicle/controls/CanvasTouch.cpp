/*
 * Maps a screen pixel to canvas units by measuring it from the screen centre, scaling each axis
 * separately and moving the result to the design centre.
 */
#include "game/vehicle/controls/CanvasTouch.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace holm {
namespace {

Vec2 RootSize(const Transform& widget) {
  for (const Transform* t = &widget; t; t = t->parent())
    if (ui::Canvas* canvas = t->gameObject().GetComponent<ui::Canvas>()) return canvas->rootCanvas()->size();
  return Vec2(ui::Canvas::kDesignWidth, ui::Canvas::kDesignHeight);
}

}  // namespace

Vec2 CanvasTouch::ToCanvas(const Vec2& pixel, const Transform& widget) {
  const int width = Screen::width();
  const int height = Screen::height();
  // The screen's centre in whole pixels.
  const Vec2 centred = pixel - Vec2(width / 2, height / 2);
  const Vec2 size = RootSize(widget);
  // On a 2560 x 1440 screen with a 1280 x 720 canvas, pixel (1920, 720) lies (640, 0) off centre,
  // scales to (320, 0) and lands on (960, 360).
  return Vec2(centred.x * size.x / width, centred.y * size.y / height) + Vec2(kDesignCentreX, kDesignCentreY);
}

}  // namespace holm
