#pragma once
// A car that drives a fixed distance forward and back on a timed loop. Its driving arrives with the
// world-object behaviour; for now it holds what the stage sets.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class PatrolCarObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<PatrolCarObject>& t);

  float moveVelo = 1;
  float waitTime = 1;
  float distance = 1;
  bool isRun = true;
  bool isLive = true;
  float moveTime = 0;
  float delayTime = 0;
};

}  // namespace holm
