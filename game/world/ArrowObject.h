#pragma once
// A guide arrow on the way to a mission object. The stage hangs the rest of a run of arrows under
// the first, each under the one before; passing one shows the next and takes this one away.
#include "engine/scene/Component.h"

namespace holm {

class ArrowObject : public Behaviour {
 public:
  static constexpr const char* kArrowName = "ArrowMObject";

  void OnTriggerEnter(Collider& other) override;

 private:
  Transform* NextArrow() const;

  // The car's several colliders may all enter in one step.
  bool _isPassed = false;
};

}  // namespace holm
