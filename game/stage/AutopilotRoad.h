#pragma once
// The road as the autopilot reads it: where a point lies along the reference path and across it,
// the lanes' centres, and what stands in each lane of the car's side.
#include <vector>

#include "engine/core/Math.h"

namespace holm {

class AutopilotSight;
class VertexPath;

class AutopilotRoad {
 public:
  static constexpr float kLaneWidth = 4;
  static constexpr float kFirstLaneCentre = 2.7f;

  // A point on the road: distance along the reference path and offset to its right.
  struct Spot {
    float along = 0;
    float side = 0;
  };
  // Something that blocks a lane, and where it stands along the road.
  struct Obstacle {
    float along;
    int lane;
  };

  // Reads the road of the built stage; false when it has none.
  bool Find();
  bool Found() const { return _path != nullptr; }
  int Lanes() const { return _lanes; }

  Spot SpotOf(const Vec3& position) const;
  float AlongOf(const Vec3& position) const { return SpotOf(position).along; }
  // The lane (1 to Lanes) nearest to an offset, 0 for the other carriageway.
  int LaneAt(float side) const;
  // The lanes a car would touch passing something at this offset.
  std::vector<int> LanesTouched(float side) const;
  static float LaneCentre(int lane) { return kFirstLaneCentre + kLaneWidth * static_cast<float>(lane - 1); }
  Vec3 PointAt(float along, float side) const;

  // What stands, or within two seconds will stand, in the lanes of the car's carriageway, within
  // `reach` of a point (straight line).
  std::vector<Obstacle> Obstacles(const AutopilotSight& sight, const Vec3& around, float reach) const;
  // Straight-line test that spares the path query for things far away.
  static bool Near(const Vec3& a, const Vec3& b, float reach);
  static bool Blocked(const std::vector<Obstacle>& obstacles, int lane, float from, float to);

 private:
  const VertexPath* _path = nullptr;
  int _lanes = 2;
};

}  // namespace holm
