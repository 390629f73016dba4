#pragma once
// A car that drives a fixed distance forward and back on a timed loop, and stands while the player
// (or a stop zone) is in front of it, moving on a while after they have left.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenHandle.h"
#include "game/world/PatrolWheels.h"

namespace holm {

class Collider;

class PatrolCarObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<PatrolCarObject>& t);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool IsMoving() const { return mySequence.IsPlaying(); }

  // Units per second, seconds at each end, units each way.
  float moveVelo = 1;
  float waitTime = 1;
  float distance = 1;
  bool isRun = true;
  bool isLive = true;
  float moveTime = 0;
  // Seconds before it may move again.
  float delayTime = 0;
  TweenHandle mySequence;

 private:
  void Hold(Collider& other);

  PatrolWheels _wheels;
};

}  // namespace holm
