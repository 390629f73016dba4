#pragma once
// The player's car inside one rule trigger. A car reaches a trigger with several colliders, one
// message each; the rule objects judge the car once, when its first collider enters and when its last
// one leaves.
#include <vector>

#include "engine/physics/Collider.h"

namespace holm {

class RulePlayerContact {
 public:
  // A collider on the layer "Player", or a part of a body on that layer.
  static bool IsPlayer(const Collider& collider);

  // True when this is the car's first collider inside.
  bool Enter(Collider& collider);
  // True when this was the car's last collider inside.
  bool Exit(Collider& collider);
  bool Inside();

 private:
  // Colliders destroyed or switched off inside never send their exit.
  void ForgetGone();

  std::vector<Handle<Collider>> _inside;
};

}  // namespace holm
