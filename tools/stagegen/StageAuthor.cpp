/*
 * Lays a stage out by instantiating templates under the groups of the loaded game scene, then
 * encodes the children of those groups as JSON. Author works in a fixed order: load the scene,
 * build the road, wrap it in a RoadFrame, place the three lists, encode. Placing needs the path of
 * the joined road, so the road has to come first. Problems are added to the shared SourceErrors
 * and mostly do not stop the work, so one run can report several bad entries. LayRoad takes the
 * same first steps and stops once the road is built.
 */
#include "StageAuthor.h"

#include "HeadlessGame.h"
#include "OptionEncoder.h"
#include "RoadFrame.h"
#include "TenthsCode.h"
#include "engine/path/PathCreator.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/InGameTemplate.h"
#include "game/stage/MapTool.h"
#include "game/stage/MapTool_ParkingArea.h"
#include "game/world/HighwayCarGenerator.h"

namespace holm {

namespace {

// A bay of a lot's layout, found by name anywhere under the lot.
const Transform* FindBay(const Transform& root, const std::string& name) {
  // Depth first: a child's whole subtree is searched before its next sibling, so with duplicate
  // names the first in that order wins. The root's own name is not tested.
  for (const Transform* child : root.children()) {
    if (child->gameObject().name == name) return child;
    if (const Transform* found = FindBay(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

std::optional<nlohmann::ordered_json> StageAuthor::Author(const StageSource& stage) {
  // The error list is shared and may already hold lines, so success is judged by whether it has
  // grown, not by whether it is empty.
  const size_t before = _errors.lines().size();
  if (!_game.LoadGameScene() || !_game.group("Plane")) {
    _errors.Add("the game scene Scene/Game cannot be loaded");
    return std::nullopt;
  }
  Transform& plane = *_game.group("Plane");
  if (!BuildRoad(stage, plane)) return std::nullopt;
  // The frame keeps a reference to the plane's path, so it is made only after BuildRoad has joined
  // the pieces, and it must not be used once the scene is loaded again.
  const RoadFrame road(plane);
  PlaceList(stage.objects, "Object", road);
  PlaceList(stage.missions, "MissionObject", road);
  // The player goes through the same steps as the other entries, as a list of one.
  PlaceList({stage.player}, "Player", road);
  // A failed placement, or a layout on a piece without a lot, only adds a line and carries on.
  // This check keeps a partly placed scene from being encoded.
  if (_errors.lines().size() != before) return std::nullopt;

  nlohmann::ordered_json description;
  description["roadLevel"] = stage.roadLevel;
  description["remainCount"] = stage.timeLimit;
  description["InGamePlane"] = EncodeGroup(plane);
  description["InGameObject"] = EncodeGroup(*_game.group("Object"));
  description["InGamePlayer"] = EncodeGroup(*_game.group("Player"));
  description["InGameMissionObject"] = EncodeGroup(*_game.group("MissionObject"));
  return description;
}

Transform* StageAuthor::LayRoad(const StageSource& stage) {
  if (!_game.LoadGameScene() || !_game.group("Plane")) return nullptr;
  return BuildRoad(stage, *_game.group("Plane")) ? _game.group("Plane") : nullptr;
}

bool StageAuthor::BuildRoad(const StageSource& stage, Transform& plane) {
  auto* builder = plane.gameObject().GetComponent<MapTool>();
  if (!builder) {
    _errors.Add("the game scene's \"Plane\" has no MapTool");
    return false;
  }
  builder->roadLevel = stage.roadLevel;
  builder->remainCount = stage.timeLimit;
  for (const PieceSource& piece : stage.road) {
    // Level 3 and kind "A2" give "3_A2", loaded from Prefabs/InGame/Plane/3_A2.
    const std::string name = std::to_string(stage.roadLevel) + "_" + piece.kind;
    std::shared_ptr<Template> source = InGameTemplate::Load("Prefabs/InGame/Plane/" + name);
    GameObject* copy = source ? TemplateInstantiator::Instantiate(*source, &plane) : nullptr;
    if (!copy) {
      // A missing piece ends the build at once: without it, every later piece would have the wrong
      // index and road distance.
      _errors.Add("stage " + std::to_string(stage.number) + ": there is no road piece " + name);
      return false;
    }
    copy->name = name;
    auto* lot = copy->GetComponent<MapTool_ParkingArea>();
    // Layout 0 means none was asked for, and the lot keeps the index its template came with.
    if (piece.layout > 0 && !lot) _errors.Add(name + " has no parking lot for layout " + std::to_string(piece.layout));
    if (piece.layout > 0 && lot) lot->parkingAreaIndex = piece.layout;
  }
  // Runs once, after all the pieces hang under the plane in list order and the lots have their
  // layouts.
  builder->OnReset();
  return true;
}

void StageAuthor::PlaceList(const std::vector<EntrySource>& entries, const char* groupName, const RoadFrame& road) {
  Transform& group = *_game.group(groupName);
  for (const EntrySource& entry : entries) {
    const std::string path = std::string("Prefabs/InGame/") + groupName + "/" + entry.name;
    std::shared_ptr<Template> source = InGameTemplate::Load(path);
    GameObject* placed = source ? TemplateInstantiator::Instantiate(*source, &group) : nullptr;
    if (!placed) {
      _errors.Add(entry.where + ": there is no template " + path);
      continue;
    }
    // EncodeGroup writes this name as the entry's "Name", so the copy must carry the authored one.
    placed->name = entry.name;
    // One reader serves both Place and the option encoder, each taking its own keys. ReportUnused
    // has to come after both, or keys still waiting to be read would be reported.
    ParamReader keys(entry.keys, entry.where, _errors);
    Place(placed->transform(), keys, road);
    OptionEncoder::ApplySource(*placed, keys, _game.group("Plane")->gameObject(),
                               group.gameObject().name == "MissionObject");
    keys.ReportUnused();
  }
}

// The first key present decides, in the order "far", "at", "piece". A branch returns without
// reading the keys of the later ones.
void StageAuthor::Place(Transform& placed, ParamReader& keys, const RoadFrame& road) {
  if (const std::optional<float> far = keys.Number("far")) {
    if (!PlaceBeyondRoad(placed, *far)) keys.Error("found no place " + std::to_string(*far) + " beyond the road");
    return;
  }
  // Only "at" is required here. By RoadFrame's rule of 4n - 1.3, {"at": 6, "lane": 1} stands at
  // road distance 6, 2.7 to the right of the reference line; without "lane" it stands on the line
  // itself.
  if (const std::optional<float> at = keys.Number("at")) {
    const int lane = keys.Whole("lane").value_or(0);
    const float side = keys.Number("side").value_or(0);
    const bool against = keys.Bool("against").value_or(false);
    const std::optional<RoadPlacement> spot = road.At(*at, lane, side, against);
    if (!spot) {
      keys.Error("\"at\" " + std::to_string(*at) + " is off the drivable road (0 to " +
                 std::to_string(road.drivableLength()) + ")");
      return;
    }
    placed.SetPosition(spot->position);
    placed.SetEulerAngles(Vec3(0, spot->yaw, 0));
    return;
  }
  const std::optional<int> piece = keys.Whole("piece");
  if (!piece) return;  // car paths: their loop is laid out from the road wherever they stand
  // Piece p is child p + 1 of the plane. With a start piece and four road pieces there are 5
  // children: piece 3 reads child 4, while piece 4 fails the test 5 < 5 and is reported as having
  // no lot.
  Transform& plane = *_game.group("Plane");
  // Pieces are counted as the "road" list has them; the start piece comes before them.
  const Transform* lot =
      *piece >= 0 && *piece + 1 < plane.childCount() ? plane.GetChild(*piece + 1)->Find("ParkingArea") : nullptr;
  if (!lot) {
    keys.Error("road piece " + std::to_string(*piece) + " has no parking lot");
    return;
  }
  if (const std::optional<std::string> bay = keys.String("bay")) {
    const Transform* spot = FindBay(*lot, *bay);
    if (!spot) return keys.Error("the lot of road piece " + std::to_string(*piece) + " has no bay " + *bay);
    placed.SetPosition(spot->position());
    placed.SetRotation(spot->rotation());
    return;
  }
  // Read only when there is no "bay", so a bay takes precedence over a free position.
  const nlohmann::json* local = keys.Raw("lot");
  if (!local || !local->is_array() || local->size() != 3 || !(*local)[0].is_number() || !(*local)[1].is_number() ||
      !(*local)[2].is_number())
    return keys.Error("a lot placement needs \"bay\" or \"lot\": [x, z, yaw] in the lot's space");
  // The list holds x, z and yaw, with height 0 in the lot's space: [2, -5, 90] becomes the local
  // point (2, 0, -5), turned 90 degrees from the lot's own heading.
  placed.SetPosition(lot->TransformPoint(Vec3((*local)[0].get<float>(), 0, (*local)[1].get<float>())));
  placed.SetRotation(lot->rotation() * Math::Euler(0, (*local)[2].get<float>(), 0));
}

bool StageAuthor::PlaceBeyondRoad(Transform& placed, float far) {
  const auto* holder = _game.group("Plane")->gameObject().GetComponent<PathCreator>();
  if (!holder || holder->path().NumPoints() == 0) return false;
  const VertexPath& path = holder->path();
  // Starting inside out lets the first point set both corners. The empty path was ruled out above,
  // as it would leave these values in the bounds.
  Vec3 low(1e9f), high(-1e9f);
  for (int i = 0; i < path.NumPoints(); ++i) {
    low = glm::min(low, path.GetPoint(i));
    high = glm::max(high, path.GetPoint(i));
  }
  // Example: bounds of x 0 to 100 and z -20 to 60 with far 50 give the centre (50, 20) and the
  // candidates (-50, 20) and (150, 20) at yaw 90, then (50, -70) and (50, 110) at yaw 0.
  const Vec3 centre = (low + high) * 0.5f;
  // Its lanes run along its local x; beside each side of the road's bounds, lanes parallel to it.
  const std::pair<Vec3, float> candidates[] = {{Vec3(low.x - far, 0, centre.z), 90.f},
                                               {Vec3(high.x + far, 0, centre.z), 90.f},
                                               {Vec3(centre.x, 0, low.z - far), 0.f},
                                               {Vec3(centre.x, 0, high.z + far), 0.f}};
  // The object is really moved to each candidate, because ClearOfRoad works through its transform.
  // The first that fits is kept; if none does, it is left at the last one and the caller reports
  // the error.
  for (const auto& [position, yaw] : candidates) {
    placed.SetPosition(position);
    placed.SetEulerAngles(Vec3(0, yaw, 0));
    if (ClearOfRoad(placed, path, far * 0.5f)) return true;
  }
  return false;
}

// The generator's drive lines, sampled, all keep `clearance` from the road's path.
bool StageAuthor::ClearOfRoad(const Transform& placed, const VertexPath& path, float clearance) {
  const auto* generator = placed.gameObject().GetComponent<HighwayCarGenerator>();
  // Without a generator there are no lanes to test, so the first candidate is accepted.
  if (!generator) return true;
  std::vector<Vec3> starts = generator->genRightList;
  starts.insert(starts.end(), generator->genLeftList.begin(), generator->genLeftList.end());
  for (const Vec3& start : starts)
    for (float t = 0; t <= 1.f; t += 0.02f) {
      // A line crosses from start.x to its mirror at a fixed z: start.x 100 runs from 100 through
      // 0 towards -100, sampled every 4 units.
      const Vec3 local(start.x * (1.f - 2.f * t), 0, start.z);
      const Vec3 world = placed.TransformPoint(local);
      if (glm::distance(path.GetClosestPointOnPath(world), world) < clearance) return false;
    }
  return true;
}

nlohmann::ordered_json StageAuthor::EncodeGroup(const Transform& group) {
  // Made an array up front so that an empty group is written as [] and not as null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (Transform* child : group.children()) {
    nlohmann::ordered_json entry;
    entry["Name"] = child->gameObject().name;
    entry["Transform"] = TenthsCode::EncodeTransform(*child);
    entry["Option"] = OptionEncoder::Encode(child->gameObject());
    list.push_back(std::move(entry));
  }
  return list;
}

std::string StageAuthor::Format(const nlohmann::ordered_json& description) {
  std::string out = "{\n";
  bool first = true;
  for (const auto& [key, value] : description.items()) {
    out += first ? "" : ",\n";
    first = false;
    out += "  \"" + key + "\": ";
    // Plain values and empty lists stay on the line of their key; only lists with entries are
    // spread out.
    if (!value.is_array() || value.empty()) {
      out += value.dump();
      continue;
    }
    out += "[\n";
    for (size_t i = 0; i < value.size(); ++i) out += "    " + value[i].dump() + (i + 1 < value.size() ? ",\n" : "\n");
    out += "  ]";
  }
  return out + "\n}\n";
}

}  // namespace holm
