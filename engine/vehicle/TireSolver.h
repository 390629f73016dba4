#pragma once
// Finds the tyre forces of all wheels together: each patch is brought to rest on the road by the
// end of the step as far as its grip allows, taking the body's mass, inertia and centre of mass
// into account. Solving the wheels together (not one by one with a share of the mass) keeps cars
// with a low or offset centre of mass from rocking, and a car at rest from jittering or creeping.
#include <vector>

#include "engine/core/Math.h"
#include "engine/vehicle/TireModel.h"

namespace holm {

struct TirePatch {
  Vec3 arm{0};  // from the centre of mass to where the tyre force acts
  Vec3 forward{0};
  Vec3 side{0};
  Vec3 groundVelocity{0};
  TireGrip grip;
  // Results: forces along and across the wheel (the drive force included).
  float forwardForce = 0;
  float sideForce = 0;
};

// The body's motion at the end of the step as it would be without tyre forces.
struct BodyPrediction {
  Vec3 velocity{0};
  Vec3 angularVelocity{0};
  float inverseMass = 0;
  glm::mat3 inverseInertia{0};
};

class TireSolver {
 public:
  static void Solve(std::vector<TirePatch>& patches, BodyPrediction body, float step);

  static constexpr int kIterations = 8;
};

}  // namespace holm
