#pragma once
// A chain of cubic Bezier segments through anchor points in 3-D, open or closed.
// Points are laid out anchor, control, control, anchor, ... (anchors at 0, 3, 6, ...); a closed
// path ends with the two controls that lead back to anchor 0. Control points are placed
// automatically so the curve runs smoothly through every anchor.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace holm {

class BezierPath {
 public:
  BezierPath() = default;
  BezierPath(std::vector<Vec3> anchors, bool isClosed);

  bool isClosed() const { return _isClosed; }
  // Anchors and control points together.
  int NumPoints() const { return static_cast<int>(_points.size()); }
  int NumAnchorPoints() const { return static_cast<int>(_anchors.size()); }
  int NumSegments() const;

  // Point i of the anchor/control layout; an index out of range is clamped (origin when empty).
  Vec3 GetPoint(int index) const;
  Vec3 GetAnchorPoint(int anchorIndex) const;
  const std::vector<Vec3>& anchors() const { return _anchors; }
  // The four points of a segment: anchor, control, control, next anchor.
  std::array<Vec3, 4> GetPointsInSegment(int segment) const;
  // Moves one anchor and re-places the automatic controls around it. Out-of-range indices are ignored.
  void SetAnchorPoint(int anchorIndex, const Vec3& position);

  // Rotation of the path's normals about its tangent, in degrees. At 0 the normals point to the
  // path's right on level ground; at 90 they point up.
  float globalNormalsAngle() const { return _globalNormalsAngle; }
  void SetGlobalNormalsAngle(float degrees);

  // Position and first derivative on a segment at t in [0, 1].
  Vec3 Evaluate(int segment, float t) const;
  Vec3 EvaluateDerivative(int segment, float t) const;

  // Every anchor and the normals angle are finite numbers.
  bool IsFinite() const;

 private:
  void PlaceAllControls();
  void PlaceControlsAround(int anchorIndex);
  void PlaceOpenEndControls();
  int WrapAnchor(int anchorIndex) const;

  std::vector<Vec3> _anchors;
  std::vector<Vec3> _points;
  bool _isClosed = false;
  float _globalNormalsAngle = 0.f;
};

}  // namespace holm
