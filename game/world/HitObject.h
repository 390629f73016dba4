#pragma once
// A road-side obstacle that the player's car knocks away: it flies off, stops touching the car and
// is gone a moment later.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class HitObject : public Behaviour {
 public:
  static constexpr float kHitForce = 350;
  static constexpr float kLifeAfterHit = 2;

  static void Describe(ComponentTypeBuilder<HitObject>&) {}

  void OnCollisionEnter(const Collision& collision) override;
  void Update() override;

 private:
  void StopAnimations();
  // Seconds until the knocked obstacle is removed; negative while it stands.
  float _remain = -1;
};

}  // namespace holm
