#pragma once
// The road builder on "Plane": puts the start piece first, builds the parking areas, joins the
// pieces end to end and rebuilds the road's reference path. It also owns the stage's time limit.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/RunRoad.h"

namespace holm {

class MapTool : public RunRoad {
 public:
  static void Describe(ComponentTypeBuilder<MapTool>& t);

  void OnReset();
  // Seconds: remainCount when it is above 0, else two per road piece (the start piece included).
  int GetRemainTime() const;
  int RoadLevel() const override { return roadLevel; }

  int roadLevel = 4;
  int remainCount = -1;

 private:
  void PlaceStartPiece();
  // Each piece starts at the "endPosition" of the one before; stops at a piece without one.
  void JoinPieces(const std::vector<Transform*>& pieces);
};

}  // namespace holm
