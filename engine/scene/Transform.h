#pragma once
// Placement of a GameObject and its place in the object tree.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace holm {

enum class Space { World, Self };

class Transform : public Component {
 public:
  ~Transform() override = default;

  // Local placement.
  const Vec3& localPosition() const { return _localPosition; }
  void SetLocalPosition(const Vec3& p);
  const Quat& localRotation() const { return _localRotation; }
  void SetLocalRotation(const Quat& q);
  Vec3 localEulerAngles() const { return Math::ToEuler(_localRotation); }
  // Angles are stored as a quaternion, so reading them back may give different angles for the same
  // rotation.
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Math::Euler(degrees)); }
  const Vec3& localScale() const { return _localScale; }
  void SetLocalScale(const Vec3& s);

  // World placement.
  Vec3 position() const;
  void SetPosition(const Vec3& p);
  const Quat& rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return Math::ToEuler(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(Math::Euler(degrees)); }
  // World scale, exact only without skew.
  Vec3 lossyScale() const;
  void SetPositionAndRotation(const Vec3& p, const Quat& q);

  Vec3 right() const { return rotation() * Math::Right; }
  Vec3 up() const { return rotation() * Math::Up; }
  Vec3 forward() const { return rotation() * Math::Forward; }

  const Mat4& localToWorldMatrix() const;
  const Mat4& worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(const Vec3& d) const { return glm::conjugate(rotation()) * d; }
  Vec3 TransformVector(const Vec3& v) const;

  void Translate(const Vec3& delta, Space space = Space::Self);
  void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Math::Up);

  // Tree.
  Transform* parent() const { return _parent; }
  Transform& root();
  // With `worldPositionStays` false the local values are kept, so the object moves along into the
  // new parent's space.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  // This is the live list: reparenting or reordering a child while looping over it invalidates the
  // iterators.
  const std::vector<Transform*>& children() const { return _children; }
  // Path of child names separated by '/', relative to this transform.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Path from the root ("a/b/c"), for log lines.
  std::string PathName() const;

  // Bumped whenever this transform or one above it moves; lets caches know they are stale.
  uint64_t version() const { return _version; }

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void DetachFromParent();
  void AttachTo(Transform* parent, int index);

  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  // World placement, worked out on first use after a change here or above.
  mutable Mat4 _localToWorld{1};
  mutable Mat4 _worldToLocal{1};
  mutable Quat _rotation{1, 0, 0, 0};
  mutable bool _dirty = true;
  mutable bool _inverseDirty = true;
  mutable bool _rotationDirty = true;
  mutable uint64_t _version = 1;
};

}  // namespace holm
