#pragma once
// On "Plane_RoadBuilding": dresses the roadside with one building per road piece, the variant drawn
// at random so that neighbouring pieces differ.
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace holm {

struct BuildingKind {
  std::string prefix;
  int variants = 1;
};

class MapTool_Building : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<MapTool_Building>& t);
  // Road-piece kind ("_A1") -> its buildings.
  static std::map<std::string, BuildingKind> DefaultBuildingList();

  // Replaces the placer's buildings by new ones along `roadObject`.
  void Building();

  // The road root ("Plane").
  Handle<GameObject> roadObject;
  std::map<std::string, BuildingKind> buildingList = DefaultBuildingList();
  int laneIndex = 0;
  int prevBuildIndex = -1;

 private:
  int DrawVariant(int variants);
  void PlaceBuilding(const std::string& path, const std::string& name, const Transform& piece);
};

}  // namespace holm
