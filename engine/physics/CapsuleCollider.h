#pragma once
// A capsule around `center`: `height` end to end (caps included) along the local axis `direction`
// (0 = x, 1 = y, 2 = z).
#include "engine/physics/Collider.h"

namespace holm {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return _radius; }
  void SetRadius(float radius);
  float height() const { return _height; }
  void SetHeight(float height);
  int direction() const { return _direction; }
  void SetDirection(int axis);

  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  float volume() const override;

 private:
  float _radius = 0.5f;
  float _height = 2;
  int _direction = 1;
};

}  // namespace holm
