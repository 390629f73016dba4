#pragma once
// The Bullet objects that make one physics world. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PairFilter.h"

namespace holm {

struct BulletWorld {
  BulletWorld();

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;
};

}  // namespace holm
