/*
 * Checks the sampled form of a curve: evenly spaced vertices with running lengths, directions and
 * normals, queried by distance, by time from 0 to 1, or by nearest point. Answers are compared
 * with shapes of known geometry, a circle and a rectangle, and with a plain search over the
 * segments. Queries past the ends follow a loop, reverse or stop rule. On closed paths the last
 * segment runs from the final vertex back to vertex 0, and several checks aim at that seam. Bad
 * curves and queries must give finite fallback answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/core/Log.h"
#include "engine/path/VertexPath.h"

using namespace holm;

namespace {

constexpr float kRadius = 50.f;

void ExpectNear(const Vec3& a, const Vec3& b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

Vec3 OnCircle(float radius, float angle) { return {radius * std::cos(angle), 0.f, radius * std::sin(angle)}; }

// Anchors counter-clockwise seen from above, starting on +x.
BezierPath Circle(int anchors, float radius = kRadius) {
  std::vector<Vec3> points;
  for (int k = 0; k < anchors; ++k) points.push_back(OnCircle(radius, 2.f * kPi * k / anchors));
  return BezierPath(points, true);
}

// A 40 x 20 rectangle with an extra anchor a unit either side of each corner, so the sides are straight
// and only the last unit before each corner bends; starts at (1, 0, 0).
BezierPath Rectangle() {
  return BezierPath({{1, 0, 0},
                     {39, 0, 0},
                     {40, 0, 0},
                     {40, 0, 1},
                     {40, 0, 19},
                     {40, 0, 20},
                     {39, 0, 20},
                     {1, 0, 20},
                     {0, 0, 20},
                     {0, 0, 19},
                     {0, 0, 1},
                     {0, 0, 0}},
                    true);
}

// Reference answer: closest point by testing every segment.
float BruteForceDistance(const VertexPath& path, const Vec3& p) {
  float best = std::numeric_limits<float>::max();
  const int n = path.NumPoints();
  // A closed path has one more segment than an open one, from vertex n - 1 back to 0, which the
  // modulo below reaches.
  const int segments = path.isClosed() ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const Vec3 a = path.GetPoint(i);
    const Vec3 d = path.GetPoint((i + 1) % n) - a;
    // u is how far along the segment p projects, held to 0..1 so the answer stays on it. With d =
    // (2, 0, 0) and p - a = (3, 1, 0), 6 / 4 = 1.5 becomes 1 and the distance is measured from the
    // end vertex. The division needs neighbouring vertices to differ.
    const float u = std::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.f, 1.f);
    best = std::min(best, glm::length(p - (a + u * d)));
  }
  return best;
}

}  // namespace

TEST(VertexPath, CircleLengthAndShapeMatchTheCircle) {
  for (int anchors : {8, 12, 16}) {
    const VertexPath path(Circle(anchors));
    // The circumference is about 314.16, so half a percent allows 1.57 either way.
    EXPECT_NEAR(path.length(), 2.f * kPi * kRadius, 0.005f * 2.f * kPi * kRadius) << anchors;
    float shortest = std::numeric_limits<float>::max(), longest = 0.f;
    for (int i = 0; i < path.NumPoints(); ++i) {
      EXPECT_NEAR(glm::length(path.GetPoint(i)), kRadius, 0.005f * kRadius);
      const float chord = glm::length(path.GetPoint((i + 1) % path.NumPoints()) - path.GetPoint(i));
      shortest = std::min(shortest, chord);
      longest = std::max(longest, chord);
    }
    // Even spacing near the requested 1 unit, the seam included.
    EXPECT_GT(shortest, 0.98f);
    EXPECT_LT(longest, 1.02f);
    EXPECT_LT(longest - shortest, 0.01f);
  }
}

TEST(VertexPath, VertexSpacingFollowsTheRequest) {
  for (float spacing : {0.3f, 0.5f, 2.f}) {
    const VertexPath path(Circle(12), Mat4(1.f), spacing);
    EXPECT_NEAR(path.length() / path.NumPoints(), spacing, 0.01f * spacing);
  }
}

TEST(VertexPath, ClosestDistanceAroundACircle) {
  const VertexPath path(Circle(16));
  // Starting at 0.05 and ending at 5.97 keeps the queries off the seam, where distances 0 and
  // length name the same point and a tiny error would look like a full lap.
  for (float angle = 0.05f; angle < 2.f * kPi; angle += 0.37f) {
    for (float radius : {kRadius - 6.f, kRadius, kRadius + 11.f}) {
      // Moving a query inward, outward or up leaves its angle alone, so the nearest point and the
      // distance to it along the path do not change.
      const Vec3 query = OnCircle(radius, angle) + Vec3(0, 1.5f, 0);
      const float expected = angle / (2.f * kPi) * path.length();
      EXPECT_NEAR(path.GetClosestDistanceAlongPath(query), expected, 0.1f) << angle << " r " << radius;
      EXPECT_NEAR(path.GetClosestTimeOnPath(query), angle / (2.f * kPi), 0.1f / path.length());
      ExpectNear(path.GetClosestPointOnPath(query), OnCircle(kRadius, angle), 0.1f);
    }
  }
}

TEST(VertexPath, ClosestPointIsExactOnSegmentsNotOnlyVertices) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> coord(-80.f, 80.f);
  // The third path is open, leaves the plane and has vertices 3 units apart, so picking the
  // nearest vertex instead of a point on a segment could miss by far more than the tolerance.
  for (const VertexPath& path :
       {VertexPath(Circle(9)), VertexPath(Rectangle()),
        VertexPath(BezierPath({{0, 0, 0}, {30, 5, 10}, {10, -3, 40}, {-20, 0, 5}}, false), Mat4(1.f), 3.f)}) {
    for (int i = 0; i < 300; ++i) {
      const Vec3 query(coord(rng), coord(rng) * 0.2f, coord(rng));
      const Vec3 closest = path.GetClosestPointOnPath(query);
      ASSERT_NEAR(glm::length(query - closest), BruteForceDistance(path, query), 1e-3f);
      // The distance along the path names that same point.
      ExpectNear(path.GetPointAtDistance(path.GetClosestDistanceAlongPath(query), EndOfPathInstruction::Stop), closest,
                 2e-3f);
    }
  }
}

TEST(VertexPath, DistancesBeyondTheEndsFollowTheRule) {
  const VertexPath path(Circle(12));
  const float length = path.length();
  struct Case {
    float distance;
    EndOfPathInstruction end;
    float equivalent;
  };
  // Loop adds or removes whole lengths: -length - 10 needs two added, giving length - 10. Reverse
  // runs there and back, so length + 10 is 10 short of the end and 2 * length + 10 is 10 into the
  // next run. Stop clamps to 0 or length.
  const Case cases[] = {
      {length + 10.f, EndOfPathInstruction::Loop, 10.f},
      {-10.f, EndOfPathInstruction::Loop, length - 10.f},
      {-length - 10.f, EndOfPathInstruction::Loop, length - 10.f},
      {7.f * length + 25.f, EndOfPathInstruction::Loop, 25.f},
      {length, EndOfPathInstruction::Loop, 0.f},
      {length + 10.f, EndOfPathInstruction::Reverse, length - 10.f},
      {2.f * length + 10.f, EndOfPathInstruction::Reverse, 10.f},
      {-10.f, EndOfPathInstruction::Reverse, 10.f},
      {length + 10.f, EndOfPathInstruction::Stop, length},
      {-10.f, EndOfPathInstruction::Stop, 0.f},
  };
  for (const Case& c : cases) {
    // An equivalent of length is the seam, which on this closed path is the same place as distance
    // 0.
    ExpectNear(path.GetPointAtDistance(c.distance, c.end), path.GetPointAtDistance(c.equivalent), 2e-3f);
    ExpectNear(path.GetDirectionAtDistance(c.distance, c.end), path.GetDirectionAtDistance(c.equivalent), 1e-3f);
  }
  ExpectNear(path.GetPointAtTime(1.25f), path.GetPointAtDistance(0.25f * length), 2e-3f);
  ExpectNear(path.GetPointAtTime(-0.25f), path.GetPointAtDistance(0.75f * length), 2e-3f);
}

TEST(VertexPath, OpenPathStopsOnItsEndAnchors) {
  const std::vector<Vec3> anchors{{0, 0, 0}, {20, 0, 10}, {40, 3, 0}};
  const VertexPath path(BezierPath(anchors, false));
  ExpectNear(path.GetPoint(0), anchors.front(), 1e-4f);
  ExpectNear(path.GetPoint(path.NumPoints() - 1), anchors.back(), 1e-4f);
  ExpectNear(path.GetPointAtDistance(path.length() + 5.f, EndOfPathInstruction::Stop), anchors.back(), 1e-4f);
  const TimeOnPathData end = path.GetIndexAtTime(1.f, EndOfPathInstruction::Stop);
  // Even at the very end the pair stays inside the vertex range, as the last segment at fraction
  // 1.
  EXPECT_EQ(end.previousIndex, path.NumPoints() - 2);
  EXPECT_EQ(end.nextIndex, path.NumPoints() - 1);
  EXPECT_FLOAT_EQ(end.percentBetweenIndices, 1.f);
}

TEST(VertexPath, VertexPairAndFractionAcrossTheSeam) {
  const VertexPath path(Circle(8));
  const int n = path.NumPoints();
  // The last vertex has a time below 1, because the closing segment fills the rest of the lap.
  const float lastTime = path.TimeOfVertex(n - 1);
  const float middleOfClosingSegment = 0.5f * (lastTime + 1.f);

  TimeOnPathData at = path.GetIndexAtTime(middleOfClosingSegment);
  EXPECT_EQ(at.previousIndex, n - 1);
  EXPECT_EQ(at.nextIndex, 0);
  EXPECT_NEAR(at.percentBetweenIndices, 0.5f, 1e-3f);
  ExpectNear(path.GetPointAtTime(middleOfClosingSegment), 0.5f * (path.GetPoint(n - 1) + path.GetPoint(0)), 1e-3f);

  // Just before zero counts back from the end: nearly at vertex 0, coming from the last vertex.
  at = path.GetIndexAtTime(-1e-6f);
  EXPECT_EQ(at.previousIndex, n - 1);
  EXPECT_EQ(at.nextIndex, 0);
  EXPECT_GT(at.percentBetweenIndices, 0.99f);

  // One full lap plus half a spacing lands between vertices 0 and 1.
  const float spacing = path.cumulativeLengthAtEachVertex()[1];
  at = path.GetIndexAtDistance(path.length() + 0.5f * spacing);
  EXPECT_EQ(at.previousIndex, 0);
  EXPECT_EQ(at.nextIndex, 1);
  EXPECT_NEAR(at.percentBetweenIndices, 0.5f, 2e-3f);

  // Within the path the pair brackets the time.
  for (float t = 0.f; t < 1.f; t += 0.0137f) {
    at = path.GetIndexAtTime(t);
    EXPECT_LE(path.TimeOfVertex(at.previousIndex), t);
    EXPECT_EQ(at.nextIndex, (at.previousIndex + 1) % n);
  }

  // The point at the seam vertex is at distance 0, not at the full length.
  EXPECT_FLOAT_EQ(path.GetClosestDistanceAlongPath(path.GetPoint(0) + Vec3(3, 0, 0)), 0.f);
}

TEST(VertexPath, RectangleLengthsAndCorners) {
  // Distances count from the first anchor at x = 1, which puts x = 10 on the first side at
  // distance 9.
  const VertexPath path(Rectangle());
  // Perimeter 120 less a little at each rounded corner.
  EXPECT_LT(path.length(), 120.f);
  EXPECT_GT(path.length(), 118.f);

  // Sides between the near-corner anchors are straight, so points beside them project exactly.
  EXPECT_NEAR(path.GetClosestDistanceAlongPath({10, 0, -2}), 9.f, 1e-3f);
  ExpectNear(path.GetClosestPointOnPath({10, 0, 3}), {10, 0, 0}, 1e-4f);
  ExpectNear(path.GetClosestPointOnPath({43, 0, 12}), {40, 0, 12}, 1e-4f);
  // The far side runs back from x = 39, so x = 20 lies 19 units past half the length.
  const float farSide = path.GetClosestDistanceAlongPath({20, 0, 25});
  // A half turn about the centre maps the anchors onto themselves and (1, 0, 0) onto (39, 0, 20),
  // so that anchor lies at half the length.
  EXPECT_NEAR(farSide, path.length() / 2.f + 19.f, 0.01f);

  // The path turns through each corner anchor, so a point diagonally outside it finds the corner.
  const Vec3 corners[] = {{40, 0, 0}, {40, 0, 20}, {0, 0, 20}, {0, 0, 0}};
  const Vec3 outward[] = {{1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}};
  float previous = 0.f;
  for (int c = 0; c < 4; ++c) {
    const Vec3 query = corners[c] + 3.f * outward[c];
    // Within the sag of one-unit chords across a one-unit bend.
    EXPECT_LT(glm::length(path.GetClosestPointOnPath(query) - corners[c]), 0.1f) << c;
    // Corners come in path order, and the last one sits a unit before the end of the lap.
    const float distance = path.GetClosestDistanceAlongPath(query);
    EXPECT_GT(distance, previous) << c;
    previous = distance;
  }
  EXPECT_NEAR(previous, path.length() - 1.f, 0.05f);
}

TEST(VertexPath, DirectionsAndNormalsFollowTheNormalsAngle) {
  BezierPath bezier = Circle(12);
  // The normals angle does not alter the shape, so one quarter length serves for all three angles.
  const float quarter = 0.25f * VertexPath(bezier).length();
  // On this anticlockwise circle the level right side of the path points outward.
  for (float angle : {0.f, 90.f, 30.f}) {
    bezier.SetGlobalNormalsAngle(angle);
    const VertexPath path(bezier);
    for (float d : {0.f, quarter, 2.7f * quarter}) {
      const Vec3 direction = path.GetDirectionAtDistance(d);
      const Vec3 radial = glm::normalize(path.GetPointAtDistance(d));
      EXPECT_NEAR(glm::dot(direction, radial), 0.f, 1e-2f);
      EXPECT_GT(glm::dot(direction, glm::cross(radial, Math::Up)), 0.99f);  // anticlockwise
      const Vec3 levelRight = glm::normalize(glm::cross(Math::Up, direction));
      // At 0 degrees the normal is level, at 90 it points straight up, and at 30 it is 0.866 of
      // the level side plus 0.5 of up.
      const Vec3 expected = std::cos(angle * kDeg2Rad) * levelRight + std::sin(angle * kDeg2Rad) * Math::Up;
      ExpectNear(path.GetNormalAtDistance(d), expected, 1e-3f);
      const Quat rotation = path.GetRotationAtDistance(d);
      ExpectNear(rotation * Math::Forward, direction, 1e-3f);
    }
  }
  bezier.SetGlobalNormalsAngle(90.f);
  const VertexPath level(bezier);
  for (const Vec3& n : level.localNormals()) ExpectNear(n, Math::Up, 1e-5f);
  ExpectNear(level.GetRotationAtDistance(quarter) * Math::Up, Math::Up, 1e-3f);
}

TEST(VertexPath, TransformMovesQueriesIntoWorldSpace) {
  const BezierPath bezier = Rectangle();
  const VertexPath local(bezier);
  // Under this placement local (10, 0, -2) lands on world (98, 2, -60), the query used further
  // down.
  const Mat4 placed = Math::TRS({100, 2, -50}, Math::Euler(0, 90, 0), Vec3(1.f));
  VertexPath path(bezier, placed);
  EXPECT_NEAR(path.length(), local.length(), 1e-3f);
  ASSERT_EQ(path.localPoints().size(), local.localPoints().size());
  ExpectNear(path.localPoints()[5], local.localPoints()[5], 1e-5f);
  // Local points stay as sampled, while GetPoint answers in world space. The w of 1 lets the
  // translation act on the point.
  ExpectNear(path.GetPoint(5), Vec3(placed * Vec4(local.GetPoint(5), 1)), 1e-4f);
  ExpectNear(path.GetTangent(5), Math::Euler(0, 90, 0) * local.GetTangent(5), 1e-4f);
  // Query a world point next to the first side: yaw 90 turns local +x into world -z.
  EXPECT_NEAR(path.GetClosestDistanceAlongPath({98, 2, -60}), 9.f, 1e-3f);

  // Doubling the scale puts world x = 20 at local x = 10, so the local distance 9 is reported as
  // 18: distances are in world units.
  path.SetTransform(Math::TRS({0, 0, 0}, Quat(1, 0, 0, 0), Vec3(2.f)));
  EXPECT_NEAR(path.length(), 2.f * local.length(), 2e-3f);
  EXPECT_NEAR(path.GetClosestDistanceAlongPath({20, 0, -5}), 18.f, 1e-3f);
}

TEST(VertexPath, BadInputGivesEmptyAnswers) {
  LogCapture log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    BezierPath bezier;
    int vertices;
    Vec3 first;
  };
  // The number is the vertex count left after sampling: equal anchors collapse to one vertex, and
  // a non-finite curve is dropped to none. The huge anchors are finite, but their difference of
  // 6e38 exceeds the float limit of about 3.4e38.
  const Case cases[] = {
      {"empty", BezierPath(), 0, {0, 0, 0}},
      {"one anchor", BezierPath({{3, 1, 2}}, true), 1, {3, 1, 2}},
      {"coincident anchors", BezierPath({{3, 1, 2}, {3, 1, 2}, {3, 1, 2}}, true), 1, {3, 1, 2}},
      {"nan anchor", BezierPath({{0, 0, 0}, {nan, 0, 0}, {5, 0, 5}}, true), 0, {0, 0, 0}},
      {"huge anchors", BezierPath({{-3e38f, 0, 0}, {3e38f, 0, 0}, {0, 0, 3e38f}}, true), 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VertexPath path(c.bezier);
    EXPECT_EQ(path.NumPoints(), c.vertices);
    EXPECT_EQ(path.length(), 0.f);
    for (float d : {0.f, 10.f, -3.f, nan, inf}) {
      ExpectNear(path.GetPointAtDistance(d), c.first, 1e-6f);
      ExpectNear(path.GetPointAtTime(d, EndOfPathInstruction::Reverse), c.first, 1e-6f);
      // With no segment there is no direction to normalise, so a finite fallback has to come back
      // instead of NaN.
      EXPECT_TRUE(Math::IsFinite(path.GetDirectionAtDistance(d)));
      EXPECT_TRUE(Math::IsFinite(path.GetRotationAtDistance(d)));
      const TimeOnPathData at = path.GetIndexAtTime(d);
      // Index 0 comes back even when the path has no vertices, so a caller must check NumPoints
      // before indexing with it.
      EXPECT_EQ(at.previousIndex, 0);
      EXPECT_EQ(at.nextIndex, 0);
    }
    EXPECT_EQ(path.GetClosestDistanceAlongPath({1, 2, 3}), 0.f);
    EXPECT_EQ(path.GetClosestTimeOnPath({1, 2, 3}), 0.f);
    ExpectNear(path.GetClosestPointOnPath({1, 2, 3}), c.first, 1e-6f);
    ExpectNear(path.GetPoint(-4), c.first, 1e-6f);
    ExpectNear(path.GetPoint(1000), c.first, 1e-6f);
    EXPECT_EQ(path.TimeOfVertex(7), 0.f);
  }
  EXPECT_TRUE(log.Contains("non-finite"));

  // Non-finite queries and settings on a good path answer like the start of the path.
  const VertexPath good(Circle(8), Mat4(1.f), nan, nan);
  EXPECT_NEAR(good.length(), 2.f * kPi * kRadius, 0.01f * 2.f * kPi * kRadius);
  ExpectNear(good.GetPointAtDistance(nan), good.GetPoint(0), 1e-6f);
  ExpectNear(good.GetPointAtDistance(inf), good.GetPoint(0), 1e-6f);
  EXPECT_EQ(good.GetClosestDistanceAlongPath({nan, 0, 0}), 0.f);
  ExpectNear(good.GetClosestPointOnPath({0, inf, 0}), good.GetPoint(0), 1e-6f);

  Mat4 broken(1.f);
  // Column 3 holds the translation, so this spoils only x, yet the path must come out as if no
  // matrix had been given.
  broken[3][0] = nan;
  const VertexPath untransformed(Circle(8), broken);
  ExpectNear(untransformed.GetPoint(0), VertexPath(Circle(8)).GetPoint(0), 1e-6f);

  // Two distinct anchors closed: there and back again.
  const VertexPath line(BezierPath({{0, 0, 0}, {10, 0, 0}}, true));
  EXPECT_NEAR(line.length(), 20.f, 1e-3f);
  // Ten units out and five back end at x = 5.
  EXPECT_NEAR(line.GetPointAtDistance(15.f).x, 5.f, 1e-3f);
}
