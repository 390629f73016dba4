/*
 * Once a frame, after the updates, this turns the verdict of the ParkingArea on the same object
 * into warning lights. LateUpdate decides whether a cue is due, EdgesStuckOver measures the car's
 * probes against the space's box, and Show switches the cue objects to match. Nothing is
 * remembered between frames except the active state of those objects.
 */
#include "game/world/ParkingCue.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/world/MissionGroup.h"
#include "game/world/ParkingArea.h"

namespace holm {

std::array<bool, 4> ParkingCue::EdgesStuckOver() const {
  std::array<bool, 4> over{};
  const auto* box = GetComponent<BoxCollider>();
  GameObject* car = MissionGroup::PlayerCar();
  if (!box || !car) return over;
  const Vec3 half = box->size() / 2.f;
  for (BoxCollider* probe : car->GetComponentsInChildren<BoxCollider>()) {
    const Transform* parent = probe->transform().parent();
    if (!parent || parent->gameObject().name != ParkingArea::kProbeParent) continue;
    // Past the line by more than the probe's own half: the trigger no longer holds it.
    const Vec3 at = transform().InverseTransformPoint(probe->transform().position()) - box->center();
    // With a box 2 wide and a probe 0.2 wide the reach is 1.1: a probe centred at x = 1.05 still
    // overlaps, one at 1.2 lights Right. A probe past a corner lights two edges.
    const Vec3 reach = half + probe->size() / 2.f;
    over[Left] = over[Left] || at.x < -reach.x;
    over[Right] = over[Right] || at.x > reach.x;
    over[Front] = over[Front] || at.z > reach.z;
    over[Back] = over[Back] || at.z < -reach.z;
  }
  return over;
}

void ParkingCue::LateUpdate() {
  const auto* area = GetComponent<ParkingArea>();
  if (!area) return;
  std::array<bool, 4> edges{};
  bool wrongWay = false;
  // Only a car partly in the space is told anything; one standing correctly needs no cue.
  if (area->triggerEnterCount > 0 && !area->targetInCollider()) {
    edges = EdgesStuckOver();
    // With the full probe count inside, position is settled, so only the facing can still be
    // wrong.
    wrongWay = area->triggerEnterCount >= ParkingArea::kProbesInside;
  }
  // Also called with everything off, which puts out cues left from earlier frames.
  Show(edges, wrongWay);
}

void ParkingCue::Show(const std::array<bool, 4>& edges, bool wrongWay) {
  Transform* cue = transform().Find(kCuePath);
  if (!cue) return;
  for (size_t i = 0; i < kEdges.size(); ++i)
    if (Transform* edge = cue->Find(kEdges[i]))
      if (edge->gameObject().activeSelf() != edges[i]) edge->gameObject().SetActive(edges[i]);
  if (Transform* arrow = cue->Find(kArrow))
    if (arrow->gameObject().activeSelf() != wrongWay) arrow->gameObject().SetActive(wrongWay);
}

}  // namespace holm
