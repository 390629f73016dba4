#pragma once
// Continuous collision for fast bodies: sweeps each part along the step's motion against static and
// kinematic colliders and takes away the velocity that would carry it through one. Sweeping the
// parts themselves (not a sphere at the centre of mass) keeps it working for bodies whose centre of
// mass is set outside their shape. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

namespace holm {

class Rigidbody;

class SweepGuard {
 public:
  static void Apply(Rigidbody& body, btCollisionWorld& world, btScalar step);
};

}  // namespace holm
