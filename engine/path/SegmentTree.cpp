#include "engine/path/SegmentTree.h"

#include <algorithm>
#include <limits>

namespace holm {

namespace {

constexpr int kLeafSize = 4;
// Every split halves its range, so the depth stays near log2(n / kLeafSize); 64 covers any size.
constexpr int kMaxStack = 64;

}  // namespace

void SegmentTree::Build(const std::vector<Vec3>& points, bool isClosed) {
  _nodes.clear();
  _segments.clear();
  const int n = static_cast<int>(points.size());
  const int count = n < 2 ? 0 : (isClosed ? n : n - 1);
  _segments.reserve(count);
  for (int i = 0; i < count; ++i) {
    const Vec3 start = points[i];
    const Vec3 delta = points[(i + 1) % n] - start;
    const float lengthSq = glm::dot(delta, delta);
    _segments.push_back({start, delta, lengthSq > 0.f ? 1.f / lengthSq : 0.f});
  }
  if (count == 0) return;
  _nodes.reserve(2 * (count / kLeafSize + 1));
  BuildNode(0, count);
}

// Neighbouring segments of a path lie next to each other, so halving the index range already gives
// compact boxes; no sorting needed, which keeps a rebuild linear.
int SegmentTree::BuildNode(int first, int count) {
  const int nodeIndex = static_cast<int>(_nodes.size());
  _nodes.push_back({});
  if (count <= kLeafSize) {
    Vec3 boxMin(std::numeric_limits<float>::max());
    Vec3 boxMax(std::numeric_limits<float>::lowest());
    for (int i = first; i < first + count; ++i) {
      const Segment& s = _segments[i];
      const Vec3 end = s.start + s.delta;
      boxMin = glm::min(boxMin, glm::min(s.start, end));
      boxMax = glm::max(boxMax, glm::max(s.start, end));
    }
    _nodes[nodeIndex] = {boxMin, first, boxMax, count};
    return nodeIndex;
  }
  const int half = count / 2;
  const int left = BuildNode(first, half);
  const int right = BuildNode(first + half, count - half);
  _nodes[nodeIndex] = {glm::min(_nodes[left].min, _nodes[right].min), right,
                       glm::max(_nodes[left].max, _nodes[right].max), 0};
  return nodeIndex;
}

float SegmentTree::DistanceSqToBox(const Node& node, const Vec3& query) {
  const Vec3 outside = glm::max(glm::max(node.min - query, query - node.max), Vec3(0.f));
  return glm::dot(outside, outside);
}

void SegmentTree::TestLeaf(const Node& leaf, const Vec3& query, Hit& best) const {
  for (int i = leaf.rightOrFirst; i < leaf.rightOrFirst + leaf.count; ++i) {
    const Segment& s = _segments[i];
    const float fraction = std::clamp(glm::dot(query - s.start, s.delta) * s.inverseLengthSq, 0.f, 1.f);
    const Vec3 point = s.start + fraction * s.delta;
    const Vec3 offset = query - point;
    const float distanceSq = glm::dot(offset, offset);
    if (distanceSq < best.distanceSq || (distanceSq == best.distanceSq && i < best.segment)) {
      best = {i, fraction, distanceSq, point};
    }
  }
}

SegmentTree::Hit SegmentTree::Closest(const Vec3& query) const {
  Hit best;
  best.distanceSq = std::numeric_limits<float>::infinity();
  if (_nodes.empty()) return {};
  int stack[kMaxStack];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = _nodes[stack[--top]];
    // Ties are kept (not pruned) so that the lowest segment index wins whatever the visiting order.
    if (DistanceSqToBox(node, query) > best.distanceSq) continue;
    if (node.count > 0) {
      TestLeaf(node, query, best);
      continue;
    }
    const int left = static_cast<int>(&node - _nodes.data()) + 1;
    const int right = node.rightOrFirst;
    const float leftDistance = DistanceSqToBox(_nodes[left], query);
    const float rightDistance = DistanceSqToBox(_nodes[right], query);
    // Nearer child on top, so it is searched first and tightens the bound for the other.
    const bool leftFirst = leftDistance <= rightDistance;
    if (top + 2 > kMaxStack) break;
    stack[top++] = leftFirst ? right : left;
    stack[top++] = leftFirst ? left : right;
  }
  return best;
}

}  // namespace holm
