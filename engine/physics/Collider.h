#pragma once
// A physical shape on an object. Solid colliders become parts of the nearest Rigidbody above them
// (or static geometry when there is none); trigger colliders report overlaps instead of colliding.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace holm {

class Rigidbody;
struct ColliderState;

class Collider : public Behaviour {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return _isTrigger; }
  void SetTrigger(bool trigger);
  // Offset of the shape in the object's local space (scaled with the object).
  const Vec3& center() const { return _center; }
  void SetCenter(const Vec3& center);
  // Surface friction and bounce, combined with the other side by averaging.
  float friction() const { return _friction; }
  void SetFriction(float friction);
  float bounciness() const { return _bounciness; }
  void SetBounciness(float bounciness);

  // The body this collider is a part of (as of the last physics step), or null when static.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The shape in the collider's own frame, with the object's world scale applied.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const = 0;
  // Triangle meshes: usable as static geometry and on kinematic bodies only.
  virtual bool isConcave() const { return false; }
  // Volume of the unscaled shape, used to share a body's mass between its colliders.
  virtual float volume() const = 0;

  ColliderState& state() { return *_state; }
  const ColliderState& state() const { return *_state; }

 protected:
  // The shape changed: it is rebuilt at the next physics step.
  void MarkShapeDirty();
  // Logs once per collider and returns false when `value` is not finite.
  bool AcceptFinite(float value, const char* what) const;
  bool AcceptFinite(const Vec3& value, const char* what) const;

 private:
  void Unregister();

  std::unique_ptr<ColliderState> _state;
  bool _isTrigger = false;
  Vec3 _center{0};
  float _friction = 0.6f;
  float _bounciness = 0;
};

}  // namespace holm
