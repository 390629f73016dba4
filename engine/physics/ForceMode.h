#pragma once
// How AddForce and its kin treat the value they are given.

namespace holm {

enum class ForceMode {
  Force,           // newtons, spread over the next step, mass matters
  Impulse,         // newton-seconds, applied at once, mass matters
  VelocityChange,  // metres per second, applied at once, mass ignored
  Acceleration,    // metres per second squared over the next step, mass ignored
};

enum class CollisionDetectionMode {
  Discrete,
  // Fast bodies are swept against static and kinematic colliders so they cannot pass through thin ones.
  Continuous,
};

// Axes a body may not move or turn along (world axes); combine with |.
enum RigidbodyConstraints : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

}  // namespace holm
