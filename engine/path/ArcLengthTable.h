#pragma once
// Arc length along a Bezier path: each segment is cut into equal parameter steps that are short and
// nearly straight, and the distance at every step is kept, so a distance maps back to a curve
// parameter by one forward walk.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/path/BezierPath.h"

namespace holm {

class ArcLengthTable {
 public:
  struct Param {
    int segment = 0;
    float t = 0.f;
  };

  // maxPiece: longest chord of one step; maxAngleDegrees: most the curve may turn within one step.
  ArcLengthTable(const BezierPath& bezier, float maxPiece, float maxAngleDegrees);

  double length() const { return _samples.empty() ? 0.0 : _samples.back().distance; }
  // Curve parameter at an arc distance. `cursor` starts at 0 and only walks forward, so a run of
  // increasing distances costs one pass over the table.
  Param ParamAt(double distance, size_t& cursor) const;
  Vec3 Position(const Param& at) const;
  Vec3 Derivative(const Param& at) const;

 private:
  // One segment in power form: ((a t + b) t + c) t + d.
  struct Cubic {
    Vec3 a, b, c, d;
  };
  struct Sample {
    int segment;
    float t;
    double distance;
  };

  static int StepsFor(const std::array<Vec3, 4>& points, float maxPiece, float maxAngleRadians);

  std::vector<Cubic> _cubics;
  std::vector<Sample> _samples;
};

}  // namespace holm
