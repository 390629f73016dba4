/*
 * Uses the enabled state of the marker's own collider as the memory that it has fired.
 */
#include "game/world/RuleMarker.h"

#include "engine/scene/GameObject.h"
#include "game/world/RulePlayerContact.h"

namespace holm {

bool RuleMarker::Fire(Component& marker, Collider& other) {
  // Without a collider there is nothing to switch off, so every player contact fires.
  auto* trigger = marker.gameObject().GetComponent<Collider>();
  if ((trigger && !trigger->enabled()) || !RulePlayerContact::IsPlayer(other)) return false;
  if (trigger) trigger->SetEnabled(false);
  return true;
}

}  // namespace holm
