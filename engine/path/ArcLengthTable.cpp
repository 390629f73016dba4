#include "engine/path/ArcLengthTable.h"

#include <algorithm>
#include <cmath>

namespace holm {

namespace {

// Bounds the work on a segment whose control points lie absurdly far apart.
constexpr int kMaxStepsPerSegment = 1 << 16;

float AngleBetween(const Vec3& a, const Vec3& b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths <= 0.f) return 0.f;
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f));
}

}  // namespace

ArcLengthTable::ArcLengthTable(const BezierPath& bezier, float maxPiece, float maxAngleDegrees) {
  const int segments = bezier.NumSegments();
  std::vector<int> steps(segments);
  size_t total = 0;
  _cubics.reserve(segments);
  for (int s = 0; s < segments; ++s) {
    const auto p = bezier.GetPointsInSegment(s);
    _cubics.push_back({p[3] - p[0] + 3.f * (p[1] - p[2]), 3.f * (p[0] + p[2]) - 6.f * p[1], 3.f * (p[1] - p[0]), p[0]});
    steps[s] = StepsFor(p, maxPiece, maxAngleDegrees * kDeg2Rad);
    total += steps[s] + 1;
  }
  _samples.reserve(total);
  double distance = 0.0;
  for (int s = 0; s < segments; ++s) {
    Vec3 previous = _cubics[s].d;
    _samples.push_back({s, 0.f, distance});
    for (int i = 1; i <= steps[s]; ++i) {
      const float t = static_cast<float>(i) / steps[s];
      const Vec3 point = Position({s, t});
      distance += glm::length(point - previous);
      previous = point;
      _samples.push_back({s, t, distance});
    }
  }
}

// The curve is no faster than three times its longest control leg, and turns no more than its
// control polygon does; both bound what one equal step can cover.
int ArcLengthTable::StepsFor(const std::array<Vec3, 4>& p, float maxPiece, float maxAngleRadians) {
  const Vec3 legs[] = {p[1] - p[0], p[2] - p[1], p[3] - p[2]};
  const float longestLeg = std::max({glm::length(legs[0]), glm::length(legs[1]), glm::length(legs[2])});
  const float turning = AngleBetween(legs[0], legs[1]) + AngleBetween(legs[1], legs[2]);
  const float steps = std::max(3.f * longestLeg / maxPiece, turning / maxAngleRadians);
  return static_cast<int>(std::clamp(std::ceil(steps), 1.f, static_cast<float>(kMaxStepsPerSegment)));
}

ArcLengthTable::Param ArcLengthTable::ParamAt(double distance, size_t& cursor) const {
  if (_samples.empty()) return {};
  while (cursor + 2 < _samples.size() && _samples[cursor + 1].distance <= distance) ++cursor;
  const Sample& a = _samples[cursor];
  const Sample& b = _samples[std::min(cursor + 1, _samples.size() - 1)];
  // Where one segment hands over to the next the two samples are the same point.
  if (a.segment != b.segment || b.distance <= a.distance) return {b.segment, b.t};
  const double share = std::clamp((distance - a.distance) / (b.distance - a.distance), 0.0, 1.0);
  return {a.segment, static_cast<float>(a.t + (b.t - a.t) * share)};
}

Vec3 ArcLengthTable::Position(const Param& at) const {
  const Cubic& c = _cubics[at.segment];
  return ((c.a * at.t + c.b) * at.t + c.c) * at.t + c.d;
}

Vec3 ArcLengthTable::Derivative(const Param& at) const {
  const Cubic& c = _cubics[at.segment];
  return (3.f * c.a * at.t + 2.f * c.b) * at.t + c.c;
}

}  // namespace holm
