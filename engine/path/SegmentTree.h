#pragma once
// Bounding-volume tree over the segments of a polyline, for exact closest-point queries.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace holm {

class SegmentTree {
 public:
  struct Hit {
    int segment = -1;      // index of the segment's first vertex
    float fraction = 0.f;  // position on the segment, 0 at its first vertex
    float distanceSq = 0.f;
    Vec3 point{0.f};
  };

  // Segment i runs from points[i] to points[i + 1]; a closed polyline adds the segment back to points[0].
  void Build(const std::vector<Vec3>& points, bool isClosed);
  bool empty() const { return _nodes.empty(); }
  // The closest point over all segments; equally close segments resolve to the lowest index.
  Hit Closest(const Vec3& query) const;

 private:
  struct Node {
    Vec3 min;
    int rightOrFirst;  // inner node: index of the right child (the left one follows it); leaf: first segment
    Vec3 max;
    int count;  // segments in a leaf; 0 for an inner node
  };
  struct Segment {
    Vec3 start;
    Vec3 delta;
    float inverseLengthSq;
  };

  int BuildNode(int first, int count);
  void TestLeaf(const Node& leaf, const Vec3& query, Hit& best) const;
  static float DistanceSqToBox(const Node& node, const Vec3& query);

  std::vector<Node> _nodes;
  std::vector<Segment> _segments;
};

}  // namespace holm
