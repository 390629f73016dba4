#pragma once
// A small object that rolls forward, vanishes and rolls again from its start until the player hits it.
// Its rolling arrives with the world-object behaviour; for now it holds what the stage sets.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class CartObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<CartObject>& t);

  float moveVelo = 1;
  float waitTime = 1;
  float distance = 1;
  bool isRun = true;
  float moveTime = 0;
};

}  // namespace holm
