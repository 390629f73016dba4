/*
 * Hands the player's first contact with a marker up to the traffic light found through its
 * parents; with no light there, nothing more happens.
 */
#include "game/world/TrafficLightSubObject.h"

#include "game/world/RuleMarker.h"
#include "game/world/TrafficLightObject.h"

namespace holm {

void TrafficLightSubObject::Describe(ComponentTypeBuilder<TrafficLightSubObject>& t) {
  t.Field("isEnd", &TrafficLightSubObject::isEnd);
}

void TrafficLightSubObject::OnTriggerEnter(Collider& other) {
  if (!RuleMarker::Fire(*this, other)) return;
  if (auto* light = gameObject().GetComponentInParent<TrafficLightObject>()) light->OnMarkerPassed(isEnd);
}

}  // namespace holm
