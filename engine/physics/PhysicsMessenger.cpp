/*
 * Turns one contact event into handler calls on components. Trigger and Collide wrap the choice of
 * handler by phase in a lambda, and ToReceivers runs it over the components of the collider's own
 * object, then over those of its attached body's object. The returned count is of components
 * called, whatever their handlers do.
 */
#include "engine/physics/PhysicsMessenger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace holm {

template <typename Send>
int PhysicsMessenger::ToReceivers(Collider& self, Collider& other, Send send) {
  // A handler may destroy anything at once; every call checks that both sides still live.
  Handle<Collider> selfAlive(&self), otherAlive(&other);
  GameObject* objects[2] = {&self.gameObject(), nullptr};
  // The second slot stays null when the body sits on the collider's own object; otherwise its
  // components would get the same event twice.
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != objects[0])
    objects[1] = &body->gameObject();
  int calls = 0;
  for (GameObject* object : objects) {
    if (!object || !selfAlive || !otherAlive) continue;
    Handle<GameObject> objectAlive(object);
    if (!object->activeInHierarchy()) continue;
    // The size is read again on every pass because a handler may add or remove components, and the
    // handles are tested first so that a destroyed object is not asked for its list.
    for (size_t i = 0; objectAlive && selfAlive && otherAlive && i < object->components().size(); ++i) {
      send(*object->components()[i]);
      ++calls;
    }
  }
  return calls;
}

int PhysicsMessenger::Trigger(ContactPhase phase, Collider& self, Collider& other) {
  return ToReceivers(self, other, [&](Component& c) {
    switch (phase) {
      case ContactPhase::Enter:
        c.OnTriggerEnter(other);
        break;
      case ContactPhase::Stay:
        c.OnTriggerStay(other);
        break;
      case ContactPhase::Exit:
        c.OnTriggerExit(other);
        break;
    }
  });
}

int PhysicsMessenger::Collide(ContactPhase phase, Collider& self, const Collision& collision) {
  return ToReceivers(self, *collision.collider, [&](Component& c) {
    switch (phase) {
      case ContactPhase::Enter:
        c.OnCollisionEnter(collision);
        break;
      case ContactPhase::Stay:
        c.OnCollisionStay(collision);
        break;
      case ContactPhase::Exit:
        c.OnCollisionExit(collision);
        break;
    }
  });
}

}  // namespace holm
