#pragma once
// The stage description's numbers: reals stored as whole tenths (hundredths for way points), taken
// to the nearest integer with halves going to the even neighbour, so that 0.25 and 0.35 are not both
// pushed the same way.
#include <vector>

namespace holm {

class Transform;

class TenthsCode {
 public:
  static int Tenths(double value);
  static int Hundredths(double value);
  // Local position, local Euler angles (0 to 360) and local scale, each value x 10.
  static std::vector<int> EncodeTransform(const Transform& transform);
};

}  // namespace holm
