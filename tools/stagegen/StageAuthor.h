#pragma once
// Lays one stage out in the game scene as the designer wrote it (the real road pieces joined by the
// real road builder, every object a copy of its template placed by road distance and lane) and
// encodes the laid-out scene as the stage description.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ParamReader.h"
#include "StageSource.h"

namespace holm {

class HeadlessGame;
class RoadFrame;
class Transform;
class VertexPath;

class StageAuthor {
 public:
  StageAuthor(HeadlessGame& game, SourceErrors& errors) : _game(game), _errors(errors) {}

  // The description, keys in the loader's order; nothing when the source cannot be laid out.
  std::optional<nlohmann::ordered_json> Author(const StageSource& stage);
  // One entry per line, so that a change to a stage reads as a change to its objects.
  static std::string Format(const nlohmann::ordered_json& description);
  // The game scene afresh with only the stage's road joined; its "Plane", or null.
  Transform* LayRoad(const StageSource& stage);

 private:
  bool BuildRoad(const StageSource& stage, Transform& plane);
  void PlaceList(const std::vector<EntrySource>& entries, const char* groupName, const RoadFrame& road);
  void Place(Transform& placed, ParamReader& keys, const RoadFrame& road);
  // Background objects: beyond the road's bounds, every lane of theirs clear of the road.
  bool PlaceBeyondRoad(Transform& placed, float far);
  static bool ClearOfRoad(const Transform& placed, const VertexPath& path, float clearance);
  static nlohmann::ordered_json EncodeGroup(const Transform& group);

  HeadlessGame& _game;
  SourceErrors& _errors;
};

}  // namespace holm
