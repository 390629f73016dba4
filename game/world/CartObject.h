#pragma once
// A small object that rolls forward, vanishes, reappears at its start and rolls again, until the
// player's car hits it: then it stays where it stopped.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenHandle.h"

namespace holm {

class CartObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<CartObject>& t);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter(const Collision& collision) override;

  // Units per second, seconds hidden before it rolls again, units per roll.
  float moveVelo = 1;
  float waitTime = 1;
  float distance = 1;
  bool isRun = true;
  float moveTime = 0;
  TweenHandle mySequence;

 private:
  // Hides the object's pictures and colliders by its children, so this script keeps running.
  void ShowChildren(bool shown);

  Vec3 _startPosition{0};
};

}  // namespace holm
