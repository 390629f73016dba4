/*
 * Builds one road at a time in the studio's world and keeps two separate objects for it: the road
 * under _root and the things placed on it under _placed. Build must come first, since placing and
 * shooting both look up the current road through plane or piece. Coordinates are given in a
 * piece's space or as a distance along the road, and are turned into world space here before they
 * reach the studio.
 */
#include "RoadLayout.h"

#include "engine/core/Log.h"
#include "engine/path/PathCreator.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/InGameTemplate.h"
#include "game/stage/MapTool.h"
#include "game/stage/MapTool_Building.h"
#include "game/world/GeneratePath.h"

namespace holm {

bool RoadLayout::Build(const LookRoad& road) {
  // The placed objects hang under their own root, so destroying the road would not remove them.
  ClearPlaced();
  if (GameObject* old = _root.Get()) DestroyImmediate(old);
  GameObject* root = GameObject::Create("GameRoot");
  _root = root;
  GameObject* plane = GameObject::Create("Plane", &root->transform());
  auto* builder = plane->AddComponent<MapTool>();
  plane->AddComponent<GeneratePath>()->rootPlane = plane;
  plane->AddComponent<PathCreator>();
  GameObject* buildings = GameObject::Create("Plane_RoadBuilding", &root->transform());
  buildings->AddComponent<MapTool_Building>()->roadObject = plane;

  bool complete = true;
  for (const std::string& kind : road.kinds) {
    // Level 4 and kind "_A2" load "Prefabs/InGame/Plane/4_A2".
    const std::string name = std::to_string(road.level) + kind;
    std::shared_ptr<Template> source = InGameTemplate::Load("Prefabs/InGame/Plane/" + name);
    if (!source) {
      Log::Error("holm_look: no road piece {}", name);
      complete = false;
      // A skipped piece moves the later ones down by one index, so views that name a piece by
      // number then look at a different one.
      continue;
    }
    if (GameObject* copy = TemplateInstantiator::Instantiate(*source, &plane->transform())) copy->name = name;
  }
  // The builder needs the level and the pieces in place before OnReset, and the buildings follow
  // once the road is laid out.
  builder->roadLevel = road.level;
  builder->OnReset();
  buildings->GetComponent<MapTool_Building>()->Building();
  // Wakes what was placed and lets the renderer see the finished road once.
  _studio.Step();
  return complete;
}

Transform* RoadLayout::plane() const { return _root ? _root.Get()->transform().Find("Plane") : nullptr; }

Transform* RoadLayout::piece(int index) const {
  Transform* road = plane();
  // With five pieces, indices 0 to 4 are valid; before the first Build there is no road and the
  // message reports 0.
  if (road && index >= 0 && index < road->childCount()) return road->GetChild(index);
  Log::Error("holm_look: no piece {}, the road has {}", index, road ? road->childCount() : 0);
  return nullptr;
}

bool RoadLayout::Shoot(const LookView& view, const std::string& fileName) {
  const Transform* space = piece(view.piece);
  if (!space) return false;
  const bool written = _studio.Shoot(space->TransformPoint(view.eye), space->TransformPoint(view.target), fileName);
  // Runs after the shot because the probe uses the camera pose that the shot has just set.
  LogProbe(*space);
  return written;
}

void RoadLayout::LogProbe(const Transform& space) const {
  const std::optional<Vec2>& pixel = _studio.options().probe;
  if (!pixel) return;
  if (const std::optional<Vec3> hit = _studio.GroundUnder(*pixel)) {
    // The local point is in the space of the view's piece, so it can be copied straight into a
    // view as its eye or target.
    const Vec3 local = space.InverseTransformPoint(*hit);
    Log::Info("probe world {} {} {} local {} {} {}", hit->x, hit->y, hit->z, local.x, local.y, local.z);
  } else {
    Log::Info("probe {} {}: no ground under it", pixel->x, pixel->y);
  }
}

GameObject* RoadLayout::Place(const std::string& path) {
  // The holder is made on first use. ClearPlaced does not reset the handle, so this relies on a
  // handle to a destroyed object testing as empty.
  if (!_placed) _placed = GameObject::Create("Look");
  GameObject* copy = Instantiate(path, &_placed.Get()->transform());
  if (!copy) Log::Error("holm_look: cannot place {}", path);
  return copy;
}

GameObject* RoadLayout::PlaceAlong(const std::string& path, float distance, const Vec3& side) {
  Transform* road = plane();
  GameObject* copy = road ? Place(path) : nullptr;
  if (!copy) return nullptr;
  const VertexPath& line = road->gameObject().GetComponent<PathCreator>()->path();
  const Quat facing = Math::LookRotation(line.GetDirectionAtDistance(distance));
  // The offset is turned with the road: where the road runs along +z, a side of (8.7, 0, 0) at
  // point (0, 0, 30) lands at (8.7, 0, 30).
  copy->transform().SetPositionAndRotation(line.GetPointAtDistance(distance) + facing * side, facing);
  return copy;
}

GameObject* RoadLayout::PlaceOnPiece(const std::string& path, int index, const Vec3& at, float yaw,
                                     const char* anchor) {
  Transform* space = piece(index);
  // The anchor is resolved before anything is instantiated, so a wrong name leaves no stray copy
  // behind.
  if (space && anchor) space = space->Find(anchor);
  if (!space) {
    Log::Error("holm_look: no {} on piece {} for {}", anchor ? anchor : "piece", index, path);
    return nullptr;
  }
  GameObject* copy = Place(path);
  if (copy)
    copy->transform().SetPositionAndRotation(space->TransformPoint(at), space->rotation() * Math::Euler(0, yaw, 0));
  return copy;
}

void RoadLayout::ClearPlaced() {
  if (GameObject* old = _placed.Get()) DestroyImmediate(old);
}

}  // namespace holm
