/*
 * Keeps a list of the player's colliders inside a trigger and derives the car's entry and exit
 * from that list becoming occupied or empty.
 */
#include "game/world/RulePlayerContact.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace holm {

bool RulePlayerContact::IsPlayer(const Collider& collider) {
  // Looked up once, on the first call, and kept for the rest of the program.
  static const int player = Layers::NameToLayer("Player");
  if (collider.gameObject().layer() == player) return true;
  const Rigidbody* body = collider.attachedRigidbody();
  return body && body->gameObject().layer() == player;
}

bool RulePlayerContact::Enter(Collider& collider) {
  if (!IsPlayer(collider)) return false;
  // Stale entries must go before the emptiness test, or a vanished collider would hide a new
  // entry. For colliders A and B, Enter gives true, false; Exit then gives false, true.
  ForgetGone();
  const bool first = _inside.empty();
  if (std::find(_inside.begin(), _inside.end(), &collider) == _inside.end()) _inside.emplace_back(&collider);
  return first;
}

bool RulePlayerContact::Exit(Collider& collider) {
  if (!IsPlayer(collider)) return false;
  ForgetGone();
  const auto it = std::find(_inside.begin(), _inside.end(), &collider);
  if (it == _inside.end()) return false;
  _inside.erase(it);
  return _inside.empty();
}

bool RulePlayerContact::Inside() {
  ForgetGone();
  return !_inside.empty();
}

void RulePlayerContact::ForgetGone() {
  std::erase_if(_inside, [](const Handle<Collider>& c) { return !c || !c->isActiveAndEnabled(); });
}

}  // namespace holm
