#include "engine/physics/BulletWorld.h"

namespace holm {

BulletWorld::BulletWorld() {
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  dispatcher.setNearCallback(&PairFilter::NearCallback);
  PairFilter::InstallShapeCallbacks();
  // Static geometry's bounds are refreshed by hand when it moves.
  world.setForceUpdateAllAabbs(false);
  // Moving bounds reach half a size ahead, so a car's tree leaf is rebuilt every few steps, not each.
  broadphase.setVelocityPrediction(0.5f);
}

}  // namespace holm
