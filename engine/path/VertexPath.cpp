/*
 * Samples a Bezier path into evenly spaced vertices with tangents and normals, and answers queries
 * by time, by distance and by nearest point. Construction fills the local arrays first, points and
 * tangents before the normals that are derived from them, and then applies the transform. That
 * last step derives the world arrays, lengths, times and segment tree, so a moved path needs no
 * new sampling. Time and distance queries reduce to a pair of vertices and a blend factor, while
 * nearest-point queries go through the tree.
 */
#include "engine/path/VertexPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/path/ArcLengthTable.h"

namespace holm {

namespace {

constexpr float kMinVertexSpacing = 0.01f;
constexpr float kMinAngleError = 0.5f;
constexpr float kMaxAngleError = 45.f;
// Keeps a path with absurd coordinates from eating memory; real roads stay far below it.
constexpr double kMaxVertices = 1'000'000;
constexpr float kZeroLength = 1e-6f;
// Fine pieces are at most half the vertex spacing: placing a vertex by arc length inside a piece
// then errs by well under a millimetre even where the control points are far from the thirds.
constexpr float kFinePiecesPerSpacing = 2.f;

Vec3 SafeNormalize(const Vec3& v) {
  const float len = glm::length(v);
  return len > 1e-9f ? v / len : Vec3(0.f);
}

// A curve is no longer than its control polygon, so this gives a cheap upper bound on the length
// before any sampling is done.
float ControlPolygonLength(const BezierPath& bezier) {
  double total = 0.0;
  for (int s = 0; s < bezier.NumSegments(); ++s) {
    const auto p = bezier.GetPointsInSegment(s);
    total += glm::length(p[1] - p[0]) + glm::length(p[2] - p[1]) + glm::length(p[3] - p[2]);
  }
  return static_cast<float>(total);
}

bool IsFinite(const Mat4& m) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (!std::isfinite(m[c][r])) return false;
  return true;
}

// The common scale of a rotation-and-uniform-scale matrix, or 0 for any other matrix.
float UniformScaleOf(const glm::mat3& m) {
  const float scale = glm::length(m[0]);
  if (scale < 1e-6f) return 0.f;
  // Dot products grow with the square of the scale, so the tolerance does too: scale 2 allows an
  // error of 4e-5.
  const float tolerance = 1e-5f * scale * scale;
  for (int c = 1; c < 3; ++c)
    if (std::abs(glm::dot(m[c], m[c]) - scale * scale) > tolerance) return 0.f;
  if (std::abs(glm::dot(m[0], m[1])) > tolerance || std::abs(glm::dot(m[0], m[2])) > tolerance ||
      std::abs(glm::dot(m[1], m[2])) > tolerance)
    return 0.f;
  return scale;
}

// Wraps x into [0, period] by the end-of-path rule; a loop never returns the period itself.
double WrapByRule(double x, double period, EndOfPathInstruction end) {
  switch (end) {
    case EndOfPathInstruction::Loop: {
      // Floor rounds down for negatives as well: x = -3 with period 10 gives -3 + 10 = 7.
      const double wrapped = x - std::floor(x / period) * period;
      // A tiny negative x can round up to the full period after the addition, which is the same
      // place as 0.
      return wrapped >= period ? 0.0 : wrapped;
    }
    case EndOfPathInstruction::Reverse: {
      // The cycle covers one trip out and one back: with period 10, x = 13 gives 20 - 13 = 7, and
      // x = -3 gives cycle 17 and so 3.
      const double cycle = x - std::floor(x / (2.0 * period)) * 2.0 * period;
      return cycle > period ? 2.0 * period - cycle : cycle;
    }
    case EndOfPathInstruction::Stop:
      break;
  }
  return std::clamp(x, 0.0, period);
}

}  // namespace

VertexPath::VertexPath(const BezierPath& bezier, const Mat4& localToWorld, float vertexSpacing, float maxAngleError)
    : _isClosed(bezier.isClosed()) {
  if (!bezier.IsFinite()) {
    Log::Warn("VertexPath: the Bezier path has non-finite points; the vertex path stays empty");
  } else {
    Sample(bezier, vertexSpacing, maxAngleError);
    PlaceNormals(bezier.globalNormalsAngle());
  }
  // Runs for an empty path as well, so the derived arrays and the tree are set up in either case.
  SetTransform(localToWorld);
}

void VertexPath::Sample(const BezierPath& bezier, float vertexSpacing, float maxAngleError) {
  if (bezier.NumAnchorPoints() == 0) return;
  float spacing = std::isfinite(vertexSpacing) ? std::max(vertexSpacing, kMinVertexSpacing) : kDefaultVertexSpacing;
  const float angle =
      std::isfinite(maxAngleError) ? std::clamp(maxAngleError, kMinAngleError, kMaxAngleError) : kDefaultMaxAngleError;
  const float polygonLength = ControlPolygonLength(bezier);
  // Finite anchors can still lie so far apart that their distances overflow to infinity.
  if (!std::isfinite(polygonLength)) {
    Log::Warn("VertexPath: the Bezier path is too large to measure; the vertex path stays empty");
    return;
  }
  // Widens the spacing on huge paths: a polygon length of 3,000,000 forces at least 3 units
  // between vertices, whatever was asked for.
  spacing = std::max(spacing, static_cast<float>(polygonLength / kMaxVertices));

  const ArcLengthTable table(bezier, spacing / kFinePiecesPerSpacing, angle);
  const double length = table.length();
  // Nothing to walk along: the path is its first point.
  if (length < kZeroLength || !std::isfinite(length)) {
    // A single vertex still gets a tangent, so PlaceNormals can give it a normal. One anchor ends
    // up here too, since it has no segments and the table's length is 0.
    _localPoints.push_back(bezier.GetAnchorPoint(0));
    _localTangents.push_back(Math::Forward);
    return;
  }
  // Rounding to whole pieces stretches the spacing slightly so that the vertices divide the length
  // evenly: length 10.4 at spacing 1 gives 10 pieces of 1.04. That makes 11 vertices when open, or
  // 10 when closed, where the last piece leads back to vertex 0. A closed path needs three pieces,
  // because two would only run back and forth along one line.
  const int pieces = std::max(_isClosed ? 3 : 1, static_cast<int>(std::lround(length / spacing)));
  const int count = _isClosed ? pieces : pieces + 1;
  _localPoints.reserve(count);
  _localTangents.reserve(count);
  size_t cursor = 0;
  for (int i = 0; i < count; ++i) {
    // The distance is computed from i rather than summed, so rounding does not build up. It rises
    // with i, as the shared forward-only cursor requires.
    const ArcLengthTable::Param at = table.ParamAt(length * i / pieces, cursor);
    _localPoints.push_back(table.Position(at));
    _localTangents.push_back(SafeNormalize(table.Derivative(at)));
  }
  // Where the curve stands still (coincident controls) the derivative gives no direction: use the chord.
  for (int i = 0; i < count; ++i) {
    if (_localTangents[i] != Vec3(0.f)) continue;
    const int next = _isClosed ? (i + 1) % count : std::min(i + 1, count - 1);
    // The last vertex of an open path has no successor and uses the chord from its predecessor.
    // That one exists, because an open path has at least two vertices here.
    const int prev = next == i ? i - 1 : i;
    _localTangents[i] = SafeNormalize(_localPoints[next] - _localPoints[prev]);
    if (_localTangents[i] == Vec3(0.f)) _localTangents[i] = Math::Forward;
  }
}

// The unrotated normal is the path's level right-hand side; the normals angle turns it about the
// tangent, so 90 degrees gives an upward normal on level ground.
void VertexPath::PlaceNormals(float normalsAngle) {
  const float radians = normalsAngle * kDeg2Rad;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // Seeds the carried side for a path that starts out vertical.
  Vec3 side = Math::Right;
  _localNormals.clear();
  _localNormals.reserve(_localTangents.size());
  for (const Vec3& tangent : _localTangents) {
    Vec3 level = SafeNormalize(glm::cross(Math::Up, tangent));
    // A vertical tangent has no level side: carry the previous side over.
    if (glm::length(glm::cross(Math::Up, tangent)) < 1e-4f) {
      // Removing the part along the tangent keeps the carried side perpendicular to it. If nothing
      // is left, the forward axis is projected the same way.
      level = SafeNormalize(side - glm::dot(side, tangent) * tangent);
      if (level == Vec3(0.f)) level = SafeNormalize(Math::Forward - glm::dot(Math::Forward, tangent) * tangent);
    }
    // The side is carried on before the normals angle is applied, so the angle does not accumulate
    // from vertex to vertex.
    side = level;
    // The side is perpendicular to the tangent, so turning it about the tangent needs just these
    // two terms.
    _localNormals.push_back(c * side + s * glm::cross(tangent, side));
  }
}

void VertexPath::SetTransform(const Mat4& localToWorld) {
  if (IsFinite(localToWorld)) {
    _transform = localToWorld;
  } else {
    Log::Warn("VertexPath: non-finite transform ignored");
    // The identity keeps non-finite values out of the world arrays and the tree; the path then
    // lies at its local coordinates.
    _transform = Mat4(1.f);
  }
  ApplyTransform();
}

// Works from the local arrays each time, so repeated moves do not add up rounding errors. Lengths
// are measured after the transform, so scaling the object by 2 doubles them.
void VertexPath::ApplyTransform() {
  const glm::mat3 directionMatrix(_transform);
  const size_t n = _localPoints.size();
  _points.resize(n);
  _tangents.resize(n);
  _normals.resize(n);
  // Rotation with uniform scale keeps unit directions unit after one division: no per-vertex root.
  const float scale = UniformScaleOf(directionMatrix);
  for (size_t i = 0; i < n; ++i) {
    _points[i] = Vec3(_transform * Vec4(_localPoints[i], 1.f));
    if (scale > 0.f) {
      _tangents[i] = directionMatrix * _localTangents[i] / scale;
      _normals[i] = directionMatrix * _localNormals[i] / scale;
      continue;
    }
    const Vec3 tangent = SafeNormalize(directionMatrix * _localTangents[i]);
    const Vec3 normal = SafeNormalize(directionMatrix * _localNormals[i]);
    // A matrix that flattens a direction to zero leaves nothing to normalize, so the local
    // direction is kept.
    _tangents[i] = tangent == Vec3(0.f) ? _localTangents[i] : tangent;
    _normals[i] = normal == Vec3(0.f) ? _localNormals[i] : normal;
  }
  _cumulativeLengths.assign(n, 0.f);
  // Summed in double, because adding many short pieces to a long float total would lose precision.
  double total = 0.0;
  for (size_t i = 1; i < n; ++i) {
    total += glm::length(_points[i] - _points[i - 1]);
    _cumulativeLengths[i] = static_cast<float>(total);
  }
  // The closing segment counts toward the length but has no entry in the cumulative array. A
  // closed unit square has cumulative lengths 0, 1, 2, 3, length 4 and times 0, 0.25, 0.5, 0.75.
  if (_isClosed && n > 1) total += glm::length(_points[0] - _points[n - 1]);
  _length = static_cast<float>(total);
  _times.assign(n, 0.f);
  if (_length > 0.f) {
    for (size_t i = 0; i < n; ++i) _times[i] = static_cast<float>(_cumulativeLengths[i] / total);
  }
  // Built from the finished world points, so that a segment's index in the tree equals the index
  // of its first vertex here.
  _tree.Build(_points, _isClosed);
}

Vec3 VertexPath::GetPoint(int index) const {
  if (_points.empty()) return Vec3(0.f);
  return _points[std::clamp(index, 0, NumPoints() - 1)];
}

Vec3 VertexPath::GetTangent(int index) const {
  if (_tangents.empty()) return Vec3(0.f);
  return _tangents[std::clamp(index, 0, NumPoints() - 1)];
}

Vec3 VertexPath::GetNormal(int index) const {
  if (_normals.empty()) return Vec3(0.f);
  return _normals[std::clamp(index, 0, NumPoints() - 1)];
}

float VertexPath::TimeOfVertex(int index) const {
  if (_times.empty()) return 0.f;
  return _times[std::clamp(index, 0, NumPoints() - 1)];
}

// The last vertex of a closed path starts the closing segment, which ends at time 1.
float VertexPath::EndTimeAfter(int index) const { return index + 1 < NumPoints() ? _times[index + 1] : 1.f; }

TimeOnPathData VertexPath::GetIndexAtTime(float t, EndOfPathInstruction end) const {
  const int n = NumPoints();
  if (n < 2 || _length <= 0.f || !std::isfinite(t)) return {};
  const float wrapped = static_cast<float>(WrapByRule(t, 1.0, end));
  // Finds the last vertex at or before the time. On the closed unit square, 0.8 gives vertex 3,
  // next vertex 0 and a blend of (0.8 - 0.75) / 0.25 = 0.2.
  int prev = static_cast<int>(std::upper_bound(_times.begin(), _times.end(), wrapped) - _times.begin()) - 1;
  // At time 1 an open path would pick its last vertex, which starts no segment; stepping back one
  // gives the final segment with a blend of 1.
  prev = std::clamp(prev, 0, _isClosed ? n - 1 : n - 2);
  const int next = (prev + 1) % n;
  const float span = EndTimeAfter(prev) - _times[prev];
  const float percent = span > 0.f ? std::clamp((wrapped - _times[prev]) / span, 0.f, 1.f) : 0.f;
  return {prev, next, percent};
}

// Wraps in distance first, in double, so that a distance that has grown for hours still lands precisely.
TimeOnPathData VertexPath::GetIndexAtDistance(float distance, EndOfPathInstruction end) const {
  if (_length <= 0.f || !std::isfinite(distance)) return {};
  const double wrapped = WrapByRule(distance, _length, end);
  // The distance is already wrapped, so Stop is passed here. Looping again would turn a ratio of
  // exactly 1, the end of the path, into 0.
  return GetIndexAtTime(static_cast<float>(wrapped / _length), EndOfPathInstruction::Stop);
}

Vec3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
  const TimeOnPathData at = GetIndexAtTime(t, end);
  // Blends linearly, so between vertices the result lies on the chord and not on the curve.
  return glm::mix(GetPoint(at.previousIndex), GetPoint(at.nextIndex), at.percentBetweenIndices);
}

Vec3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  const TimeOnPathData at = GetIndexAtDistance(distance, end);
  return glm::mix(GetPoint(at.previousIndex), GetPoint(at.nextIndex), at.percentBetweenIndices);
}

Vec3 VertexPath::BlendDirections(const std::vector<Vec3>& directions, const TimeOnPathData& at) const {
  if (directions.empty()) return Vec3(0.f);
  const Vec3& a = directions[at.previousIndex];
  const Vec3 blended = SafeNormalize(glm::mix(a, directions[at.nextIndex], at.percentBetweenIndices));
  // Opposite directions can cancel out halfway; the earlier vertex's direction then stands.
  return blended == Vec3(0.f) ? a : blended;
}

Vec3 VertexPath::GetDirectionAtTime(float t, EndOfPathInstruction end) const {
  return BlendDirections(_tangents, GetIndexAtTime(t, end));
}

Vec3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
  return BlendDirections(_tangents, GetIndexAtDistance(distance, end));
}

Vec3 VertexPath::GetNormalAtTime(float t, EndOfPathInstruction end) const {
  return BlendDirections(_normals, GetIndexAtTime(t, end));
}

Vec3 VertexPath::GetNormalAtDistance(float distance, EndOfPathInstruction end) const {
  return BlendDirections(_normals, GetIndexAtDistance(distance, end));
}

Quat VertexPath::GetRotationAtTime(float t, EndOfPathInstruction end) const {
  if (_points.empty()) return Quat(1, 0, 0, 0);
  // One lookup serves both directions, so the tangent and the normal belong to the same spot.
  const TimeOnPathData at = GetIndexAtTime(t, end);
  return Math::LookRotation(BlendDirections(_tangents, at), BlendDirections(_normals, at));
}

Quat VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
  if (_points.empty()) return Quat(1, 0, 0, 0);
  const TimeOnPathData at = GetIndexAtDistance(distance, end);
  return Math::LookRotation(BlendDirections(_tangents, at), BlendDirections(_normals, at));
}

Vec3 VertexPath::GetClosestPointOnPath(const Vec3& point) const {
  // The tree is empty below two vertices, so the answer is the sole vertex, or the origin for an
  // empty path.
  if (_tree.empty() || !Math::IsFinite(point)) return GetPoint(0);
  return _tree.Closest(point).point;
}

float VertexPath::GetClosestDistanceAlongPath(const Vec3& point) const {
  if (_tree.empty() || !Math::IsFinite(point)) return 0.f;
  const SegmentTree::Hit hit = _tree.Closest(point);
  // If the query is so distant that squared distances overflow to infinity, no segment beats the
  // initial bound and the index stays -1.
  if (hit.segment < 0) return 0.f;
  const float start = _cumulativeLengths[hit.segment];
  // The closing segment ends at the full length: on the closed unit square, segment 3 with
  // fraction 0.4 gives 3 + 0.4 * (4 - 3) = 3.4.
  const float segmentEnd = hit.segment + 1 < NumPoints() ? _cumulativeLengths[hit.segment + 1] : _length;
  const float distance = start + hit.fraction * (segmentEnd - start);
  // The end of a closed path is its start, so it is reported as 0.
  if (_isClosed && distance >= _length) return 0.f;
  return std::min(distance, _length);
}

float VertexPath::GetClosestTimeOnPath(const Vec3& point) const {
  return _length > 0.f ? GetClosestDistanceAlongPath(point) / _length : 0.f;
}

}  // namespace holm
