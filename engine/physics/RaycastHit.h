#pragma once
// One hit of a ray query. The collider pointer is valid only during the call that received it.
#include "engine/core/Math.h"

namespace holm {

class Collider;
class Rigidbody;

struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
};

}  // namespace holm
