#pragma once
// Sends trigger and collision messages to the components of a collider's object and, for a part of
// a body, of the body's object. Internal to the physics module.

namespace holm {

class Collider;
struct Collision;

enum class ContactPhase { Enter, Stay, Exit };

class PhysicsMessenger {
 public:
  // Tells the side of `self` that `other` entered, stays in or left a trigger. Returns the calls made.
  static int Trigger(ContactPhase phase, Collider& self, Collider& other);
  static int Collide(ContactPhase phase, Collider& self, const Collision& collision);

 private:
  template <typename Send>
  static int ToReceivers(Collider& self, Collider& other, Send send);
};

}  // namespace holm
