#pragma once
// On a road piece with parking bays: places the piece's parking layout under its "ParkingArea" child.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace holm {

class MapTool_ParkingArea : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<MapTool_ParkingArea>& t);

  // "Prefabs/InGame/Plane/P" + the index in three digits (1 gives P001).
  static std::string LayoutPath(int parkingAreaIndex);

  // Replaces whatever the root holds by one copy of the layout; stops when the root or the layout
  // is missing.
  void Building();

  int parkingAreaIndex = 1;
  // The piece's child "ParkingArea", found on first use.
  Handle<Transform> parkingAreaRoot;
};

}  // namespace holm
