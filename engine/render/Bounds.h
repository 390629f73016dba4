#pragma once
// Axis-aligned box, used for culling and sorting.
#include <limits>

#include "engine/core/Math.h"

namespace holm {

struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool valid() const { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  void Encapsulate(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  // The box around this one after `m` moves it.
  Bounds Transformed(const Mat4& m) const {
    Bounds out;
    if (!valid()) return out;
    const Vec3 c = Vec3(m * Vec4(center(), 1));
    const Vec3 e = extents();
    Vec3 r{0};
    for (int axis = 0; axis < 3; ++axis)
      for (int row = 0; row < 3; ++row) r[row] += std::abs(m[axis][row]) * e[axis];
    out.min = c - r;
    out.max = c + r;
    return out;
  }
};

}  // namespace holm
