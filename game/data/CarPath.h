#pragma once
// Per-path traffic data of the car-path info file: where the road maps onto the path and where the
// cars blink.
#include <map>
#include <vector>

namespace holm {

struct CarPath {
  // Road distance -> distance along this path, ascending.
  std::map<float, float> centerDistanceList;
  std::vector<int> leftBlinkList;
  std::vector<int> rightBlinkList;

  bool operator==(const CarPath&) const = default;
};

}  // namespace holm
