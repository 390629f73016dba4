#pragma once
// Makes and remakes the Bullet body of a Rigidbody from its solid parts. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

namespace holm {

class Rigidbody;
class Transform;

class BodyBuilder {
 public:
  // Rebuilds the body from its attached solid colliders, keeping its motion.
  static void Rebuild(Rigidbody& rb, btDiscreteDynamicsWorld& world);
  // Takes the body out of the world and frees it; its motion stays on the component.
  static void Release(Rigidbody& rb, btDiscreteDynamicsWorld& world);
  // Moves compound parts to their colliders' current placements.
  static void PlaceParts(Rigidbody& rb);
  // Damping, gravity, axis locks and friction: settings that need no rebuild.
  static void ApplySettings(Rigidbody& rb);

  // The rigid pose (no scale) of a transform in the world.
  static btTransform ObjectFrame(const Transform& transform);
  // Bullet's damping per second for a drag value at the given step.
  static btScalar Damping(float drag, float step);

 private:
  static void ComputeMassFrame(Rigidbody& rb);
  static void BuildShape(Rigidbody& rb);
};

}  // namespace holm
