#pragma once
// Road distance and lane turned into a world placement, on the road's real reference path (the loop
// of "Plane"). Lane n's centre lies 4n - 1.3 right of the reference line; lane 0 is the path itself.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace holm {

class Transform;
class VertexPath;

struct RoadPlacement {
  Vec3 position;
  float yaw = 0;  // degrees, 0 to 360
};

class RoadFrame {
 public:
  // `plane` carries the joined road pieces and their reference path.
  explicit RoadFrame(const Transform& plane);

  static float LaneOffset(int lane);
  // The part of the loop that runs along the road on the way out; the last piece is where it turns.
  float drivableLength() const { return _drivableLength; }
  float length() const;
  // Nothing when `distance` lies outside the way out.
  std::optional<RoadPlacement> At(float distance, int lane, float side, bool against) const;

 private:
  const VertexPath& _path;
  float _drivableLength = 0;
};

}  // namespace holm
