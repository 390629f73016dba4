#pragma once
// Builds the loop path of its object from the road pieces under the road root, in one lane: out
// along the road on the right, back along the opposite side. The road root carries one too; its
// loop is the road's reference path.
#include <vector>

#include "engine/core/Math.h"
#include "engine/path/BezierPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/world/LaneType.h"

namespace holm {

class GeneratePath : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<GeneratePath>& t);

  // Units to the right of the reference line on the way out (to the left on the way back).
  static float WayPointOffset(LaneType laneType);
  // A closed path through `points` with its normals turned up, as every loop is built.
  static BezierPath MakeLoopPath(std::vector<Vec3> points);

  // The points of the loop in this object's own space; empty without a road root.
  std::vector<Vec3> GetWayPointList();
  // Rebuilds the loop into this object's PathCreator, through the hand-placed way points when there
  // are any, else through GetWayPointList().
  void OnGeneratePath();
  // The road root; found by the name "Plane" on first use when empty.
  GameObject* RootPlane();

  Handle<GameObject> rootPlane;
  LaneType laneType = LaneType::LaneCenter;
  std::vector<Handle<Transform>> customWayPoint;

 private:
  std::vector<Vec3> CustomWayPointList() const;
};

}  // namespace holm
