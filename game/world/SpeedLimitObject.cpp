/*
 * Sets up one speed limit on the road and charges the player for breaking it. LaneSet is the entry
 * for setup: it reads the road level, shows the sign and camera made for that level, then places
 * the sign and the end marker by their distance along the road path. During play OnMarkerPassed
 * sends the notice to the run controller, while a trigger entry measures the car's speed and
 * reports a fault.
 */
#include "game/world/SpeedLimitObject.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/RuleRoad.h"
#include "game/world/RunReports.h"

namespace holm {
namespace {

void Show(const Handle<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The rigidbody may sit on a parent instead of being attached to the collider, so the parents are
// searched when the collider has none. The result can still be null, which OnTriggerEnter checks.
const Rigidbody* BodyOf(const Collider& collider) {
  if (const Rigidbody* body = collider.attachedRigidbody()) return body;
  return collider.gameObject().GetComponentInParent<Rigidbody>();
}

}  // namespace

void SpeedLimitObject::Describe(ComponentTypeBuilder<SpeedLimitObject>& t) {
  t.Field("limitSpeed", &SpeedLimitObject::limitSpeed).Field("signLength", &SpeedLimitObject::signLength);
  t.Field("signEndLength", &SpeedLimitObject::signEndLength);
  t.Field("signObject2", &SpeedLimitObject::signObject2).Field("signObject3", &SpeedLimitObject::signObject3);
  t.Field("signObject4", &SpeedLimitObject::signObject4).Field("camObject2", &SpeedLimitObject::camObject2);
  t.Field("camObject3", &SpeedLimitObject::camObject3).Field("camObject4", &SpeedLimitObject::camObject4);
  t.Field("signEndObject", &SpeedLimitObject::signEndObject);
}

void SpeedLimitObject::LaneSet() {
  laneIndex = RuleRoad::Level();
  if (!tool) tool = RuleRoad::Path();
  ShowVariant();
  PlaceMarkers();
}

const Handle<GameObject>& SpeedLimitObject::ShownSign() const {
  return laneIndex == 2 ? signObject2 : laneIndex == 3 ? signObject3 : signObject4;
}

// Lengths are subtracted from the limit's own distance, so a positive one lies before it and a
// negative one after it. With the default 10 and -10, a limit at distance 50 gets its sign at 40
// and its end marker at 60.
void SpeedLimitObject::PlaceMarkers() {
  if (!tool) {
    Log::Warn("{}: no road path to place the limit's signs on", transform().PathName());
    return;
  }
  const VertexPath& path = tool->path();
  const float x = RuleRoad::PlacementDistance(path, transform());
  if (const Handle<GameObject>& sign = ShownSign()) RuleRoad::PlaceAt(sign->transform(), path, x - signLength);
  if (signEndObject) RuleRoad::PlaceAt(signEndObject->transform(), path, x - signEndLength);
}

void SpeedLimitObject::ShowVariant() {
  if (laneIndex < 2 || laneIndex > 4) Log::Warn("{}: no sign for road level {}", transform().PathName(), laneIndex);
  Show(signObject2, laneIndex == 2);
  Show(signObject3, laneIndex == 3);
  Show(signObject4, laneIndex == 4);
  Show(camObject2, laneIndex == 2);
  Show(camObject3, laneIndex == 3);
  Show(camObject4, laneIndex == 4);
  const Handle<GameObject>& camera = laneIndex == 2 ? camObject2 : laneIndex == 3 ? camObject3 : camObject4;
  ShowFace(camera.Get());
  const Handle<GameObject>& sign = ShownSign();
  // The camera holds the numbered faces directly, but the sign holds them one level down, under
  // its first child.
  if (sign && sign->transform().childCount() > 0) ShowFace(&sign->transform().GetChild(0)->gameObject());
}

void SpeedLimitObject::ShowFace(GameObject* holder) const {
  if (!holder) return;
  // Rounding gives the text the child names are compared with: 60.0 becomes "60". A limit such as
  // 50 matches no name, so all three faces are hidden.
  const std::string face = std::to_string(static_cast<int>(std::lround(limitSpeed)));
  for (const char* name : {"40", "60", "80"})
    if (Transform* child = holder->transform().Find(name)) child->gameObject().SetActive(face == name);
}

void SpeedLimitObject::OnMarkerPassed(bool isEnd) {
  if (RunReports* reports = RunReports::Find())
    reports->RefreshNotice(NoticeKind::Notice_Left, static_cast<int>(std::lround(limitSpeed)), false, isEnd);
}

// The limit is passed only beyond one whole km/h more plus the tolerance: at 40, a car is caught
// above 41.001.
bool SpeedLimitObject::IsSpeeding(float kmh) const { return kmh > limitSpeed + 1 + kSpeedTolerance; }

void SpeedLimitObject::OnTriggerEnter(Collider& other) {
  if (!_player.Enter(other)) return;
  RunReports* reports = RunReports::Find();
  if (!reports || reports->GetGamePhase() != GamePhase::GP_PLAYING) return;
  const Rigidbody* body = BodyOf(other);
  if (!body || !IsSpeeding(glm::length(body->velocity()) * kKmhPerUnit)) return;
  reports->AddFault(transform().position(), RunFault::Speeding);
}

void SpeedLimitObject::OnTriggerExit(Collider& other) { _player.Exit(other); }

}  // namespace holm
