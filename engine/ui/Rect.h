#pragma once
// An axis-aligned rectangle: x, y of its lower-left corner, then its width and height.
#include "engine/core/Math.h"
#include "engine/scene/FieldCodec.h"

namespace holm::ui {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect MinMax(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Edges included, so a point on a shared edge hits both neighbours.
  bool Contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  // The point at normalized coordinates (0, 0 lower left; 1, 1 upper right).
  Vec2 PointAt(const Vec2& normalized) const { return {x + width * normalized.x, y + height * normalized.y}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace holm::ui

namespace holm {
// [x, y, width, height].
template <>
struct FieldCodec<ui::Rect> {
  static bool Read(const nlohmann::json& j, ui::Rect& out, const FieldContext&) {
    float v[4];
    if (!ReadFloats(j, v, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  static void Copy(const ui::Rect& s, ui::Rect& d, const CloneMap&) { d = s; }
};
}  // namespace holm
