#pragma once
// The six planes of a view-projection, for culling boxes.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace holm {

class Frustum {
 public:
  // From a projection whose clip depth runs from -w to w.
  explicit Frustum(const Mat4& viewProjection);
  // False only when the box lies wholly outside one plane.
  bool Intersects(const Bounds& box) const;

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace holm
