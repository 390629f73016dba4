#pragma once
// A barrier gate, on its swinging arm: the animator's "isOpen" is true while the player's car is inside
// the arm's sensor. While the arm stands raised with its solid bar (first child, hit layer) its motor hums.
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "game/world/RulePlayerContact.h"

namespace holm {

class GateObject : public Behaviour {
 public:
  // True when the arm creaks at this local rotation about z (degrees in [0, 360)).
  static bool IsCreakAngle(float z);

  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void SetOpen(bool isOpen);

  RulePlayerContact _player;
};

}  // namespace holm
