#pragma once
// The road as the rule objects see it: the reference path and the road level of "Plane", and the
// placement of markers along the path.
#include "engine/path/PathCreator.h"
#include "engine/scene/Transform.h"

namespace holm {

class RuleRoad {
 public:
  // Added to the mirrored distance of an object that faces against the road; our stage tools place
  // reversed objects with it.
  static constexpr float kReversedOffset = 141.8f;

  // The path holder on "Plane", or null.
  static PathCreator* Path();
  // Lanes each way, as the road builder on "Plane" says; 4 (its default) when there is none.
  static int Level();

  // Where an object stands along the road: its closest distance, mirrored for an object that faces
  // against the road's direction.
  static float PlacementDistance(const VertexPath& path, const Transform& object);
  // Puts `marker` on the path at `distance`, facing the road's direction there.
  static void PlaceAt(Transform& marker, const VertexPath& path, float distance);
};

}  // namespace holm
