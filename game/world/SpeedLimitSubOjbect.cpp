/*
 * Passes a marker's single firing up to the speed limit among its parents, telling it whether this
 * was the end marker.
 */
#include "game/world/SpeedLimitSubOjbect.h"

#include "game/world/RuleMarker.h"
#include "game/world/SpeedLimitObject.h"

namespace holm {

void SpeedLimitSubOjbect::Describe(ComponentTypeBuilder<SpeedLimitSubOjbect>& t) {
  t.Field("isEnd", &SpeedLimitSubOjbect::isEnd);
}

void SpeedLimitSubOjbect::OnTriggerEnter(Collider& other) {
  if (!RuleMarker::Fire(*this, other)) return;
  // The marker is already spent here, even if no limit is found.
  if (auto* limit = gameObject().GetComponentInParent<SpeedLimitObject>()) limit->OnMarkerPassed(isEnd);
}

}  // namespace holm
