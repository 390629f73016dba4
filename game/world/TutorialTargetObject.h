#pragma once
// The tutorial's pointer: when the player's car reaches it, the game stops three times for half a
// second of real time while its arrow flashes, then runs on and the target is gone.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class TutorialTargetObject : public Behaviour {
 public:
  static constexpr float kFreezeSeconds = 0.5f;

  static void Describe(ComponentTypeBuilder<TutorialTargetObject>& t) {
    t.Field("arrow", &TutorialTargetObject::arrow);
  }

  void OnTriggerEnter(Collider& other) override;
  // Taken away mid-flash (its parking space done, say), it lets the game run again.
  void OnDisable() override;

  Handle<GameObject> arrow;

 private:
  Routine Flash();
  // Shows or hides the arrow, then stops the game for a moment from the next frame on.
  Routine FreezeWithArrow(bool isShown);
  void Freeze(bool isFrozen);

  bool _isStarted = false;
  // The game stands still because of this target.
  bool _isFreezing = false;
};

}  // namespace holm
