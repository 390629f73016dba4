/*
 * Turns a list of anchors into a chain of cubic segments and evaluates positions and derivatives
 * on it. The anchors are the source data, and the combined anchor and control array is derived
 * from them in full on construction and on every anchor move. Inner controls are placed first,
 * since the arms at an open path's ends are aimed at them. Evaluation fetches a segment's four
 * points through one accessor, which also handles the wrap of a closed path.
 */
#include "engine/path/BezierPath.h"

#include <algorithm>

namespace holm {

namespace {

// Control arms are this share of the distance to the neighbouring anchor. A third matches a
// Catmull-Rom spline and keeps a circle through eight anchors within 0.2 % of its length.
constexpr float kAutoControlLength = 1.f / 3.f;

// An exact zero vector means "no direction"; PlaceControlsAround compares against it to choose its
// fallback.
Vec3 SafeNormalize(const Vec3& v) {
  const float len = glm::length(v);
  return len > 1e-9f ? v / len : Vec3(0.f);
}

}  // namespace

BezierPath::BezierPath(std::vector<Vec3> anchors, bool isClosed) : _anchors(std::move(anchors)), _isClosed(isClosed) {
  PlaceAllControls();
}

int BezierPath::NumSegments() const {
  const int n = NumAnchorPoints();
  if (n < 2) return 0;
  return _isClosed ? n : n - 1;
}

Vec3 BezierPath::GetPoint(int index) const {
  if (_points.empty()) return Vec3(0.f);
  return _points[std::clamp(index, 0, NumPoints() - 1)];
}

Vec3 BezierPath::GetAnchorPoint(int anchorIndex) const {
  if (_anchors.empty()) return Vec3(0.f);
  return _anchors[std::clamp(anchorIndex, 0, NumAnchorPoints() - 1)];
}

std::array<Vec3, 4> BezierPath::GetPointsInSegment(int segment) const {
  const int segments = NumSegments();
  if (segments == 0) {
    const Vec3 p = GetPoint(0);
    return {p, p, p, p};
  }
  const int s = std::clamp(segment, 0, segments - 1);
  const int n = NumPoints();
  // The modulo closes the loop: 4 closed anchors give 12 points, so segment 3 reads 9, 10, 11 and
  // then 12 % 12 = 0.
  return {_points[3 * s], _points[3 * s + 1], _points[3 * s + 2], _points[(3 * s + 3) % n]};
}

void BezierPath::SetAnchorPoint(int anchorIndex, const Vec3& position) {
  if (anchorIndex < 0 || anchorIndex >= NumAnchorPoints()) return;
  _anchors[anchorIndex] = position;
  // The neighbours' arms depend on this anchor too, so all controls are placed again.
  PlaceAllControls();
}

void BezierPath::SetGlobalNormalsAngle(float degrees) { _globalNormalsAngle = degrees; }

Vec3 BezierPath::Evaluate(int segment, float t) const {
  const auto p = GetPointsInSegment(segment);
  const float u = 1.f - t;
  return u * u * u * p[0] + 3.f * u * u * t * p[1] + 3.f * u * t * t * p[2] + t * t * t * p[3];
}

Vec3 BezierPath::EvaluateDerivative(int segment, float t) const {
  const auto p = GetPointsInSegment(segment);
  const float u = 1.f - t;
  return 3.f * u * u * (p[1] - p[0]) + 6.f * u * t * (p[2] - p[1]) + 3.f * t * t * (p[3] - p[2]);
}

bool BezierPath::IsFinite() const {
  if (!Math::IsFinite(_globalNormalsAngle)) return false;
  return std::all_of(_anchors.begin(), _anchors.end(), [](const Vec3& a) { return Math::IsFinite(a); });
}

void BezierPath::PlaceAllControls() {
  const int n = NumAnchorPoints();
  if (n < 2) {
    _points = _anchors;
    return;
  }
  // Five anchors need 13 points when open and 15 when closed, the extra two being the controls of
  // the closing segment.
  _points.assign(_isClosed ? 3 * n : 3 * (n - 1) + 1, Vec3(0.f));
  for (int k = 0; k < n; ++k) _points[3 * k] = _anchors[k];
  const int first = _isClosed ? 0 : 1;
  const int last = _isClosed ? n - 1 : n - 2;
  for (int k = first; k <= last; ++k) PlaceControlsAround(k);
  // Must follow the loop, because it reads the inner controls placed there.
  if (!_isClosed) PlaceOpenEndControls();
}

int BezierPath::WrapAnchor(int anchorIndex) const {
  const int n = NumAnchorPoints();
  // The second modulo handles negative input: with 4 anchors, -1 gives -1 + 4 = 3.
  return ((anchorIndex % n) + n) % n;
}

// The tangent at an anchor bisects the directions to its two neighbours; each arm scales with the
// distance to the neighbour on its side, so short and long segments meet without overshoot.
void BezierPath::PlaceControlsAround(int anchorIndex) {
  const Vec3 anchor = _anchors[anchorIndex];
  const Vec3 toPrev = _anchors[WrapAnchor(anchorIndex - 1)] - anchor;
  const Vec3 toNext = _anchors[WrapAnchor(anchorIndex + 1)] - anchor;
  Vec3 direction = SafeNormalize(SafeNormalize(toNext) - SafeNormalize(toPrev));
  // When both neighbours lie in the same direction the unit vectors cancel, and the difference of
  // the full offsets decides. If those are equal too, as in a closed path of two anchors, both
  // controls land on the anchor.
  if (direction == Vec3(0.f)) direction = SafeNormalize(toNext - toPrev);
  const int n = NumPoints();
  _points[(3 * anchorIndex - 1 + n) % n] = anchor - direction * glm::length(toPrev) * kAutoControlLength;
  _points[3 * anchorIndex + 1] = anchor + direction * glm::length(toNext) * kAutoControlLength;
}

// An open end aims its only arm at the neighbouring anchor's inner control point.
void BezierPath::PlaceOpenEndControls() {
  const int n = NumPoints();
  const Vec3 first = _points[0];
  const Vec3 last = _points[n - 1];
  // With two open anchors there are no inner controls to aim at; controls at the thirds give a
  // straight line at constant speed.
  if (n == 4) {
    _points[1] = first + (last - first) * kAutoControlLength;
    _points[2] = last + (first - last) * kAutoControlLength;
    return;
  }
  const Vec3 firstAim = SafeNormalize(_points[2] - first);
  _points[1] = first + firstAim * glm::length(_points[3] - first) * kAutoControlLength;
  const Vec3 lastAim = SafeNormalize(_points[n - 3] - last);
  _points[n - 2] = last + lastAim * glm::length(_points[n - 4] - last) * kAutoControlLength;
}

}  // namespace holm
