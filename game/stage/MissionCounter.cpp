/*
 * Counts a run's missions and shows the progress on the HUD. Prepare fixes the kind and the total
 * from the children of the mission group, and Recount later takes the remaining number by the same
 * rules, so total minus remaining is what has been done. Prepare has to find missions first,
 * because the kind it stores decides how units are counted and which panel's labels are bound.
 */
#include "game/stage/MissionCounter.h"

#include <algorithm>
#include <array>

#include "engine/tween/Tween.h"
#include "game/ui/UIManager.h"
#include "game/world/ArrowObject.h"
#include "game/world/CarPathObject.h"
#include "game/world/LaneMObject.h"
#include "game/world/ParkingArea.h"

namespace holm {

namespace {

void AddPointMarker(Transform& child, ViewBase& owner) {
  GameObject* marker = UIManager::Instance()->SetParticleGenerator(&child, "Particle_Point", &owner);
  if (!marker) return;
  // ActivateInOrder looks for this name to avoid adding a second marker.
  marker->name = "ParticleGenerator";
  Transform& t = marker->transform();
  t.SetLocalPosition(Vec3(0, 2, 0));
  t.SetRotation(Quat(1, 0, 0, 0));
  const Vec3 world = t.lossyScale();
  const Vec3 local = t.localScale();
  // Cancels the inherited scale on each axis: local 1 under a parent scaled 2 has world scale 2
  // and becomes 0.5, which shows as 1. An axis with world scale 0 keeps its local value, as it
  // can't be divided by.
  auto keep = [](float localAxis, float worldAxis) { return worldAxis != 0 ? localAxis / worldAxis : localAxis; };
  t.SetLocalScale(Vec3(keep(local.x, world.x), keep(local.y, world.y), keep(local.z, world.z)));
}

}  // namespace

void MissionCounter::Prepare(Transform* missions, GameViewWidgets& widgets) {
  // A total of 0 means not prepared yet, so a group without units is examined again on the next
  // call.
  if (_remainMissionCountMax != 0 || !missions) return;
  // The order must match the numbers of MissionKind. The highest kind present wins: GoalMObject
  // beside CarMObject gives 2, Overtaking. With no known name the kind is Goal.
  static constexpr std::array<const char*, 4> kKinds{"GoalMObject", "ParkingMObject", "CarMObject", "LaneMObject"};
  int highest = 0;
  for (Transform* child : missions->children())
    for (int kind = 0; kind < static_cast<int>(kKinds.size()); ++kind)
      if (child->gameObject().name == kKinds[kind]) highest = std::max(highest, kind);
  _missionType = static_cast<MissionKind>(highest);
  _remainMissionCountMax = CountUnits(*missions);
  BindLabels(widgets);
}

void MissionCounter::Recount(Transform* missions) {
  if (missions) _remainMissionCount = CountUnits(*missions);
}

bool MissionCounter::HasCounter() const {
  return _missionType == MissionKind::Parking || _missionType == MissionKind::Overtaking;
}

void MissionCounter::BindLabels(GameViewWidgets& widgets) const {
  Transform* panel = widgets.pnlInfo[missionType()] ? &widgets.pnlInfo[missionType()]->transform() : nullptr;
  Transform* distance = panel ? panel->Find("lblDistance") : nullptr;
  Transform* counter = panel && HasCounter() ? panel->Find("lblMission") : nullptr;
  widgets.lblDistance = distance ? distance->gameObject().GetComponent<ui::Text>() : nullptr;
  widgets.lblMission = counter ? counter->gameObject().GetComponent<ui::Text>() : nullptr;
}

int MissionCounter::CountUnits(Transform& missions) const {
  if (_missionType == MissionKind::Overtaking) {
    int units = 0;
    for (Transform* child : missions.children()) {
      // A child with children counts each of them; a childless car path counts its listed
      // distances. One child holding 3 and a path with 2 distances make 5 units.
      if (child->childCount() > 0)
        units += child->childCount();
      else if (auto* path = child->gameObject().GetComponent<CarPathObject>())
        units += static_cast<int>(path->distanceTravelledList.size());
    }
    return units;
  }
  if (_missionType == MissionKind::LaneChange) {
    if (missions.childCount() == 0) return 0;
    // Only the first child is read for lane changes; without a LaneMObject there the count is 0.
    auto* lane = missions.GetChild(0)->gameObject().GetComponent<LaneMObject>();
    return lane ? static_cast<int>(lane->moveDistanceList.size()) : 0;
  }
  return missions.childCount();
}

void MissionCounter::ActivateInOrder(Transform* missions, ViewBase& owner) const {
  if (!missions) return;
  bool first = true;
  for (Transform* child : missions->children()) {
    GameObject& object = child->gameObject();
    object.SetActive(first || object.GetComponent<CarPathObject>() != nullptr);
    first = false;
    const bool marked = object.GetComponent<ArrowObject>() || object.GetComponent<ParkingArea>();
    if (marked && !child->Find("ParticleGenerator")) AddPointMarker(*child, owner);
  }
}

bool MissionCounter::DrawCounter(GameViewWidgets& widgets, GameMode mode) const {
  if (!HasCounter()) return false;
  ui::Text* label = widgets.lblMission.Get();
  std::string text;
  if (mode == GameMode::GM_STAGE) {
    const std::string done = std::to_string(_remainMissionCountMax - _remainMissionCount);
    const std::string all = std::to_string(_remainMissionCountMax);
    text = _missionType == MissionKind::Parking ? "<color=#ff0000ff>" + done + "</color> / " + all : done + " / " + all;
  }
  if (!label) return false;
  // An empty label is being filled for the first time, which is no change in the count, so it
  // doesn't pulse.
  const bool changed = text != label->text() && !label->text().empty();
  if (changed) {
    Sequence pulse = Tween::NewSequence();
    pulse.Append(Tween::Scale(label->transform(), 1.5f, 0.5f)).Append(Tween::Scale(label->transform(), 1.f, 0.5f));
  }
  label->SetText(text);
  return changed;
}

}  // namespace holm
