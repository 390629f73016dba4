/*
 * Places one building beside each road piece whose kind is in buildingList. Building clears the
 * old ones, then walks the road in child order, draws a variant and loads the matching template.
 * prevBuildIndex carries the last variant from piece to piece, so the order of the walk matters.
 */
#include "game/stage/MapTool_Building.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/stage/InGameTemplate.h"
#include "game/stage/MapTool.h"

namespace holm {

void MapTool_Building::Describe(ComponentTypeBuilder<MapTool_Building>& t) {
  t.Field("roadObject", &MapTool_Building::roadObject);
}

std::map<std::string, BuildingKind> MapTool_Building::DefaultBuildingList() {
  // The four _D kinds share one set of buildings. Kinds with a count of 1 always get variant 1.
  return {
      {"_A1", {"_A1_B", 4}}, {"_A1_S", {"_A1_B", 4}},   {"_A2", {"_A2_B", 4}},     {"_A2_S", {"_A2_B", 4}},
      {"_A3", {"_A3_B", 4}}, {"_A4", {"_A4_B", 4}},     {"_B1", {"_B1_B", 4}},     {"_B2", {"_B2_B", 4}},
      {"_B3", {"_B3_B", 1}}, {"_B4", {"_B4_B", 1}},     {"_C1", {"_C1_B", 4}},     {"_C2", {"_C2_B", 4}},
      {"_C3", {"_C3_B", 1}}, {"_D1", {"_D_B", 4}},      {"_D2", {"_D_B", 4}},      {"_D3", {"_D_B", 4}},
      {"_D4", {"_D_B", 4}},  {"_F1_L", {"_F1_L_B", 4}}, {"_F1_R", {"_F1_R_B", 4}},
  };
}

void MapTool_Building::Building() {
  GameObject* road = roadObject.Get();
  if (!road) {
    Log::Warn("{}: MapTool_Building has no roadObject", transform().PathName());
    return;
  }
  if (auto* tool = road->GetComponent<MapTool>())
    laneIndex = tool->roadLevel;
  else
    Log::Warn("{}: the road object has no MapTool; buildings keep road level {}", transform().PathName(), laneIndex);
  prevBuildIndex = -1;
  // The removal must be immediate: the loop ends only when childCount has really dropped to 0.
  while (transform().childCount() > 0)
    DestroyImmediate(&transform().GetChild(transform().childCount() - 1)->gameObject());

  for (Transform* piece : road->transform().children()) {
    const std::string& pieceName = piece->gameObject().name;
    // Drops the first character, so "4_A1" is looked up as "_A1"; this relies on a one-digit road
    // level. An empty name is caught first because substr(1) would throw on it.
    auto kind = pieceName.empty() ? buildingList.end() : buildingList.find(pieceName.substr(1));
    if (kind == buildingList.end()) continue;
    prevBuildIndex = DrawVariant(kind->second.variants);
    // Road level 4, kind _A1 and variant 3 give "4_A1_B3".
    const std::string name = std::to_string(laneIndex) + kind->second.prefix + std::to_string(prevBuildIndex);
    PlaceBuilding("Prefabs/InGame/Building/" + name, name, *piece);
  }
}

int MapTool_Building::DrawVariant(int variants) {
  // A single variant must return here, as the redraw below could never find a different one.
  if (variants <= 1) return 1;
  // The upper bound is exclusive: four variants draw from 1 to 4, and after a 2 only 1, 3 or 4 is
  // accepted.
  int draw = Random::Global().Range(1, variants + 1);
  while (draw == prevBuildIndex) draw = Random::Global().Range(1, variants + 1);
  return draw;
}

void MapTool_Building::PlaceBuilding(const std::string& path, const std::string& name, const Transform& piece) {
  std::shared_ptr<Template> source = InGameTemplate::Load(path);
  if (!source) {
    Log::Once("missing-building-" + path, "MapTool_Building: no building " + path);
    return;
  }
  GameObject* building = TemplateInstantiator::Instantiate(*source, &transform());
  if (!building) return;
  building->name = name;
  // Copies the piece's world pose, since the building hangs under this object and not under the
  // road.
  building->transform().SetPositionAndRotation(piece.position(), piece.rotation());
}

}  // namespace holm
