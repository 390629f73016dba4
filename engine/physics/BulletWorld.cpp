#include "engine/physics/BulletWorld.h"

namespace holm {

BulletWorld::BulletWorld() {
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  dispatcher.setNearCallback(&PairFilter::NearCallback);
  PairFilter::InstallShapeCallbacks();
  // Static geometry's bounds are refreshed by hand when it moves.
  world.setForceUpdateAllAabbs(false);
}

}  // namespace holm
