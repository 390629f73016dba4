#pragma once
// Whether the player's car is still on the road: on a road piece's ground (its asphalt, pavement or
// verge), not on the fields past the road's ends and not over nothing at all. A car that stays off
// for a moment has left the world, and the run ends.
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace holm {

class Transform;

class RoadEdge {
 public:
  // Off the road this long counts as gone; short enough that a run ends well within a second.
  static constexpr float kGraceSeconds = 0.25f;

  // `road` is the group holding the road pieces.
  explicit RoadEdge(Transform* road = nullptr) : _road(road) {}
  void SetRoad(Transform* road) { _road = road; }
  bool HasRoad() const { return static_cast<bool>(_road); }

  static bool IsOverRoad(const Transform& road, const Vec3& carPosition);
  // Called once a frame with the car's position; true once the car has been off long enough.
  bool Left(const Vec3& carPosition, float deltaTime);

 private:
  Handle<Transform> _road;
  float _offSeconds = 0;
};

}  // namespace holm
