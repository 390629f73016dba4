#pragma once
// A ball around `center`; a non-uniformly scaled object takes its largest scale.
#include "engine/physics/Collider.h"

namespace holm {

class SphereCollider : public Collider {
 public:
  float radius() const { return _radius; }
  void SetRadius(float radius);

  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  float volume() const override { return 4.f / 3.f * kPi * _radius * _radius * _radius; }

 private:
  float _radius = 0.5f;
};

}  // namespace holm
