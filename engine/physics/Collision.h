#pragma once
// What a collision message tells the receiving side about the other side.
#include <vector>

#include "engine/core/Math.h"

namespace holm {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
  Vec3 point{0};
  // Points away from the other collider, toward the receiving side.
  Vec3 normal{0};
  // Negative while the two overlap.
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// Valid only during the message call that receives it.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, null when it is static
  GameObject* gameObject = nullptr;
  std::vector<ContactPoint> contacts;
  // Velocity of the other side relative to this one at the first contact.
  Vec3 relativeVelocity{0};
  // Total impulse the solver applied on this side during the last step.
  Vec3 impulse{0};

  const ContactPoint& GetContact(int index) const { return contacts.at(index); }
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace holm
