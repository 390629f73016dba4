#pragma once
// A box around `center`, `size` across in the object's local axes.
#include "engine/physics/Collider.h"

namespace holm {

class BoxCollider : public Collider {
 public:
  const Vec3& size() const { return _size; }
  void SetSize(const Vec3& size);

  std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;
  float volume() const override { return _size.x * _size.y * _size.z; }

 private:
  Vec3 _size{1};
};

}  // namespace holm
