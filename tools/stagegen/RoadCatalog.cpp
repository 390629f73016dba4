#include "RoadCatalog.h"

#include "HeadlessGame.h"
#include "StageAuthor.h"
#include "engine/path/PathCreator.h"
#include "engine/scene/GameObject.h"

namespace holm {

const std::vector<std::string>& RoadCatalog::Kinds() {
  static const std::vector<std::string> kinds{"A1", "A1_S", "A2", "A2_S", "A3", "A4", "B1", "B2",   "B3",
                                              "B4", "C1",   "C2", "D1",   "D2", "D3", "D4", "F1_L", "F1_R"};
  return kinds;
}

bool RoadCatalog::Measure(HeadlessGame& game, SourceErrors& errors) {
  for (int level = 2; level <= 4; ++level) {
    StageSource road;
    road.roadLevel = level;
    for (const std::string& kind : Kinds()) road.road.push_back({kind, 0});
    road.road.push_back({"A1", 0});  // where the loop turns back
    SourceErrors layErrors;
    const Transform* plane = StageAuthor(game, layErrors).LayRoad(road);
    const auto* holder = plane ? plane->gameObject().GetComponent<PathCreator>() : nullptr;
    if (!holder) {
      errors.Add("road level " + std::to_string(level) + ": the pieces cannot be joined");
      return false;
    }
    const VertexPath& path = holder->path();
    // Children: the start piece, then the pieces in order. Measured in lane 1: on the reference
    // line the way out and the way back lie equally near.
    std::vector<float> starts;
    for (const Transform* piece : plane->children())
      starts.push_back(path.GetClosestDistanceAlongPath(piece->TransformPoint(Vec3(2.7f, 0, 0))));
    _lengths[{level, "C3"}] = starts[1] - starts[0];
    for (size_t i = 0; i < Kinds().size(); ++i) _lengths[{level, Kinds()[i]}] = starts[i + 2] - starts[i + 1];
  }
  return true;
}

float RoadCatalog::Length(int roadLevel, const std::string& kind) const {
  const auto found = _lengths.find({roadLevel, kind});
  return found == _lengths.end() ? 0.f : found->second;
}

}  // namespace holm
