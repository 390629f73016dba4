#pragma once
// The road builder on "Plane": puts the start piece first, builds the parking areas, joins the
// pieces end to end and rebuilds the road's reference path. It also owns the stage's time limit.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/template/Template.h"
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
  static constexpr const char* kRoadEndTemplate = "Prefabs/InGame/Plane/RoadEnd";
  static constexpr const char* kRoadEndGroup = "Plane_RoadEnd";

 private:
  void PlaceStartPiece();
  // Each piece starts at the "endPosition" of the one before; stops at a piece without one.
  void JoinPieces(const std::vector<Transform*>& pieces);
  // Fields past both ends of the road, so the world goes on as far as the eye reaches. They lie
  // beside the road group, not in it: they are neither pieces nor part of the time limit.
  void PlaceRoadEnds(const std::vector<Transform*>& pieces);
  void PlaceRoadEnd(const Template& field, Transform& group, const Vec3& position, const Quat& rotation);
};

}  // namespace holm
