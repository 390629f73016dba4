#pragma once
// A Bezier path sampled into evenly spaced vertices, each with a position, tangent and normal.
// Sampling happens in the path's own space; queries answer in world space through the owner's
// transform. A closed path joins its last vertex back to vertex 0 (the first vertex is not repeated).
// Bad input (fewer than two anchors, zero length, non-finite numbers) gives an empty or one-vertex
// path whose queries answer 0 and the first point (or the origin).
#include <vector>

#include "engine/core/Math.h"
#include "engine/path/BezierPath.h"
#include "engine/path/EndOfPathInstruction.h"
#include "engine/path/SegmentTree.h"

namespace holm {

// The vertex pair around a place on the path and how far the place lies from the first to the second.
struct TimeOnPathData {
  int previousIndex = 0;
  int nextIndex = 0;
  float percentBetweenIndices = 0.f;
};

class VertexPath {
 public:
  static constexpr float kDefaultVertexSpacing = 1.f;
  static constexpr float kDefaultMaxAngleError = 1.f;

  VertexPath() = default;
  // vertexSpacing: distance between neighbouring vertices along the curve (adjusted slightly so that
  // the vertices divide the length evenly). maxAngleError: degrees the curve may turn within one
  // piece of the fine polyline that measures arc length.
  explicit VertexPath(const BezierPath& bezier, const Mat4& localToWorld = Mat4(1.f),
                      float vertexSpacing = kDefaultVertexSpacing, float maxAngleError = kDefaultMaxAngleError);

  // Moves the path into world space without sampling it again.
  void SetTransform(const Mat4& localToWorld);
  const Mat4& transform() const { return _transform; }

  bool isClosed() const { return _isClosed; }
  float length() const { return _length; }
  int NumPoints() const { return static_cast<int>(_points.size()); }

  // Vertex access in world space; an index out of range is clamped (origin / zero when empty).
  Vec3 GetPoint(int index) const;
  Vec3 GetTangent(int index) const;
  Vec3 GetNormal(int index) const;
  // Share of the length at which vertex `index` lies, in [0, 1).
  float TimeOfVertex(int index) const;

  // Vertices in the path's own space.
  const std::vector<Vec3>& localPoints() const { return _localPoints; }
  const std::vector<Vec3>& localTangents() const { return _localTangents; }
  const std::vector<Vec3>& localNormals() const { return _localNormals; }
  // World-space distance along the path and share of the length, per vertex.
  const std::vector<float>& cumulativeLengthAtEachVertex() const { return _cumulativeLengths; }
  const std::vector<float>& times() const { return _times; }

  // Time is the share of the length (0 at vertex 0, 1 at the end).
  TimeOnPathData GetIndexAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  TimeOnPathData GetIndexAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

  Vec3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetDirectionAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetNormalAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vec3 GetNormalAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // Looks along the direction with the normal as up.
  Quat GetRotationAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Quat GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

  // Exact closest point on the polyline (on a segment, not only at a vertex).
  Vec3 GetClosestPointOnPath(const Vec3& point) const;
  // Distance along the path of that point, in [0, length) on a closed path.
  float GetClosestDistanceAlongPath(const Vec3& point) const;
  float GetClosestTimeOnPath(const Vec3& point) const;

 private:
  void Sample(const BezierPath& bezier, float vertexSpacing, float maxAngleError);
  void PlaceNormals(float normalsAngle);
  void ApplyTransform();
  float EndTimeAfter(int index) const;
  Vec3 BlendDirections(const std::vector<Vec3>& directions, const TimeOnPathData& at) const;

  bool _isClosed = false;
  Mat4 _transform{1.f};
  std::vector<Vec3> _localPoints;
  std::vector<Vec3> _localTangents;
  std::vector<Vec3> _localNormals;
  std::vector<Vec3> _points;
  std::vector<Vec3> _tangents;
  std::vector<Vec3> _normals;
  std::vector<float> _cumulativeLengths;
  std::vector<float> _times;
  float _length = 0.f;
  SegmentTree _tree;
};

}  // namespace holm
