#pragma once
// Where a wheel touches the ground, as of the last physics step. The collider pointer is valid only
// during the call that received it.
#include "engine/core/Math.h"

namespace holm {

class Collider;

struct WheelHit {
  Vec3 point{0};
  Vec3 normal{0};
  Vec3 forwardDir{0};
  Vec3 sidewaysDir{0};
  float force = 0;        // suspension force pressing the tyre down, N
  float forwardSlip = 0;  // slip speeds of the patch on the road, m/s
  float sidewaysSlip = 0;
  Collider* collider = nullptr;
};

}  // namespace holm
