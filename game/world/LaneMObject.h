#pragma once
// The lane-change mission: drive given distances in lanes picked one after another. The mission
// steps arrive with the world-object behaviour; for now it holds what the stage sets.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class LaneMObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<LaneMObject>& t);

  bool isTutorial = false;
  // One entry per mission unit: units to drive in the target lane.
  std::vector<int> moveDistanceList;
  int targetLaneIndex = 0;
  float moveDistance = 0;
  Vec3 prevCarPosition{0};
  float checkDelay = 0;
};

}  // namespace holm
