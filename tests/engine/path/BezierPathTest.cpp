/*
 * Checks that a curve built from anchor points passes through them, keeps its direction across
 * each one, and copes with too few, equal or non-finite anchors. Apart from the straight-line
 * test, the tests use the same five uneven anchors and read the curve back by point index or by
 * segment and parameter 0 to 1. Anchor k sits at point 3 * k, with two control points between
 * neighbouring anchors, and the index checks lean on that layout.
 */
#include <gtest/gtest.h>

#include "engine/path/BezierPath.h"

using namespace holm;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

std::vector<Vec3> Zigzag() { return {{0, 0, 0}, {10, 0, 5}, {20, 2, 0}, {35, 0, 8}, {40, 0, -10}}; }

}  // namespace

TEST(BezierPath, LaysOutAnchorsEveryThirdPoint) {
  struct Case {
    bool closed;
    int points;
    int segments;
  };
  // Closed, 5 anchors give 5 segments of 3 points, so 15; open, 4 segments of 3 plus the last
  // anchor give 13.
  for (const Case c : {Case{true, 15, 5}, Case{false, 13, 4}}) {
    const BezierPath path(Zigzag(), c.closed);
    EXPECT_EQ(path.NumAnchorPoints(), 5);
    EXPECT_EQ(path.NumPoints(), c.points);
    EXPECT_EQ(path.NumSegments(), c.segments);
    for (int k = 0; k < 5; ++k) ExpectNear(path.GetPoint(3 * k), Zigzag()[k]);
    for (int s = 0; s < path.NumSegments(); ++s) {
      // Each segment starts and ends on its anchors, the closing one returning to anchor 0.
      ExpectNear(path.Evaluate(s, 0.f), Zigzag()[s]);
      ExpectNear(path.Evaluate(s, 1.f), Zigzag()[(s + 1) % 5]);
    }
  }
}

TEST(BezierPath, TangentIsContinuousThroughEveryAnchor) {
  for (bool closed : {true, false}) {
    const BezierPath path(Zigzag(), closed);
    // An open path has no segment arriving at anchor 0, so it starts at 1. Closed, k = 0 pairs
    // with segment (0 - 1 + 5) % 5 = 4.
    const int first = closed ? 0 : 1;
    for (int k = first; k < path.NumSegments(); ++k) {
      const int before = (k - 1 + path.NumSegments()) % path.NumSegments();
      const Vec3 in = glm::normalize(path.EvaluateDerivative(before, 1.f));
      const Vec3 out = glm::normalize(path.EvaluateDerivative(k, 0.f));
      EXPECT_GT(glm::dot(in, out), 0.99999f) << "anchor " << k << " closed " << closed;
    }
  }
}

TEST(BezierPath, CollinearAnchorsGiveAStraightLine) {
  const BezierPath path({{0, 0, 0}, {5, 0, 0}, {30, 0, 0}}, false);
  for (int i = 0; i < path.NumPoints(); ++i) {
    EXPECT_NEAR(path.GetPoint(i).y, 0.f, 1e-6f);
    EXPECT_NEAR(path.GetPoint(i).z, 0.f, 1e-6f);
  }
  // Arms scale with the neighbour on their side, so the short segment gets short arms.
  EXPECT_NEAR(path.GetPoint(2).x, 5.f - 5.f / 3.f, 1e-5f);
  // The right arm is a third of the 25 units to x = 30, ending at about 13.33, while the left one
  // is a third of 5.
  EXPECT_NEAR(path.GetPoint(4).x, 5.f + 25.f / 3.f, 1e-5f);
}

TEST(BezierPath, MovingAnAnchorMatchesAFreshPathThroughTheNewPoints) {
  BezierPath edited(Zigzag(), true);
  edited.SetAnchorPoint(2, {22, 0, 6});
  edited.SetAnchorPoint(7, {99, 99, 99});  // out of range: ignored
  std::vector<Vec3> anchors = Zigzag();
  anchors[2] = {22, 0, 6};
  const BezierPath fresh(anchors, true);
  ASSERT_EQ(edited.NumPoints(), fresh.NumPoints());
  for (int i = 0; i < fresh.NumPoints(); ++i) ExpectNear(edited.GetPoint(i), fresh.GetPoint(i));
}

TEST(BezierPath, DegenerateInputsStaySafe) {
  const BezierPath empty;
  EXPECT_EQ(empty.NumSegments(), 0);
  ExpectNear(empty.GetPoint(5), Vec3(0.f));
  ExpectNear(empty.GetAnchorPoint(-1), Vec3(0.f));
  ExpectNear(empty.Evaluate(3, 0.5f), Vec3(0.f));

  const BezierPath single({{1, 2, 3}}, true);
  EXPECT_EQ(single.NumSegments(), 0);
  EXPECT_EQ(single.NumPoints(), 1);
  ExpectNear(single.GetPoint(9), {1, 2, 3});

  const BezierPath same({{4, 0, 4}, {4, 0, 4}, {4, 0, 4}}, true);
  for (int i = 0; i < same.NumPoints(); ++i) ExpectNear(same.GetPoint(i), {4, 0, 4});

  // Segment indices out of range clamp to the last segment instead of reading past the points.
  const BezierPath open(Zigzag(), false);
  ExpectNear(open.Evaluate(99, 1.f), Zigzag().back());

  EXPECT_TRUE(open.IsFinite());
  BezierPath broken(Zigzag(), false);
  // One NaN coordinate in one anchor is enough to make the whole path non-finite.
  broken.SetAnchorPoint(1, {NAN, 0, 0});
  EXPECT_FALSE(broken.IsFinite());
}
