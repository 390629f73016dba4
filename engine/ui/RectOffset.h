#pragma once
// Padding inside a rectangle, in canvas units. Templates write [left, right, top, bottom] or an
// object with those names.
#include "engine/scene/FieldCodec.h"

namespace holm::ui {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

}  // namespace holm::ui

namespace holm {
template <>
struct FieldCodec<ui::RectOffset> {
  static bool Read(const nlohmann::json& j, ui::RectOffset& out, const FieldContext&) {
    float v[4];
    if (j.is_array()) {
      if (!ReadFloats(j, v, 4)) return false;
    } else if (j.is_object()) {
      const char* names[4] = {"left", "right", "top", "bottom"};
      for (int i = 0; i < 4; ++i) {
        const auto it = j.find(names[i]);
        v[i] = 0;
        if (it != j.end() && !ReadFloats(nlohmann::json::array({*it}), &v[i], 1)) return false;
      }
    } else {
      return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  static void Copy(const ui::RectOffset& s, ui::RectOffset& d, const CloneMap&) { d = s; }
};
}  // namespace holm
