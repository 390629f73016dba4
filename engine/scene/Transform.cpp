/*
 * Turns local placement into world placement on demand and keeps the object tree consistent.
 * Setters store local values and mark the whole subtree stale; the matrix and rotation getters
 * then rebuild their caches by climbing through the parents. World-space setters convert their
 * input into the parent's space and go through the same local values. A transform is listed either
 * in its parent's children or in its scene's roots, and reparenting moves it between those lists
 * before the World recomputes which objects are active.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace holm {

namespace {
uint64_t g_transformEpoch = 1;

// The log key holds the instance id, so one bad object does not hide reports about another.
bool PositionAccepted(const Transform& t, const Vec3& p) {
  if (Math::IsFinite(p)) return true;
  Log::Once("transform-nan-" + std::to_string(t.instanceId()), "Non-finite position refused on " + t.PathName());
  return false;
}

// A quaternion of nearly zero length is refused too, because the callers normalize it and would
// divide by almost nothing.
bool RotationAccepted(const Transform& t, const Quat& q) {
  if (Math::IsFinite(q) && glm::length(q) >= 1e-6f) return true;
  Log::Once("transform-nanrot-" + std::to_string(t.instanceId()), "Non-finite rotation refused on " + t.PathName());
  return false;
}
}  // namespace

// Walks the full subtree even where flags are already set. The counter is shared by all
// transforms, so each one gets a fresh number: with the epoch at 10, a parent becomes version 11
// and its first child 12.
void Transform::MarkDirty() {
  _dirty = _inverseDirty = _rotationDirty = true;
  _version = ++g_transformEpoch;
  for (Transform* child : _children) child->MarkDirty();
}

// A refused value leaves the old position, the caches and the version untouched.
void Transform::SetLocalPosition(const Vec3& p) {
  if (!PositionAccepted(*this, p)) return;
  _localPosition = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
  if (!RotationAccepted(*this, q)) return;
  _localRotation = glm::normalize(q);
  MarkDirty();
}

// Zero and negative scales are accepted; non-finite ones are dropped without a log line.
void Transform::SetLocalScale(const Vec3& s) {
  if (!Math::IsFinite(s)) return;
  _localScale = s;
  MarkDirty();
}

// The reference points at the cache, so copy the matrix if the old value must survive a later
// move. With an unrotated parent at x = 10 and scale 2, a local x of 1 gives a world x of 10 + 2 *
// 1 = 12.
const Mat4& Transform::localToWorldMatrix() const {
  if (_dirty) {
    const Mat4 local = Math::TRS(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->localToWorldMatrix() * local : local;
    _dirty = false;
  }
  return _localToWorld;
}

const Mat4& Transform::worldToLocalMatrix() const {
  if (_inverseDirty) {
    _worldToLocal = glm::inverse(localToWorldMatrix());
    _inverseDirty = false;
  }
  return _worldToLocal;
}

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const Vec3& p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }

// Composed from the rotations alone rather than extracted from the matrix, so scale and skew never
// enter it.
const Quat& Transform::rotation() const {
  if (_rotationDirty) {
    _rotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
    _rotationDirty = false;
  }
  return _rotation;
}

void Transform::SetRotation(const Quat& q) { SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * q : q); }

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
  // Both local values first (neither depends on this transform), then one pass over the subtree.
  const Vec3 position = _parent ? _parent->InverseTransformPoint(p) : p;
  const Quat rotation = _parent ? glm::inverse(_parent->rotation()) * q : q;
  // The two inputs are judged separately: a refused position does not block a valid rotation, and
  // the subtree is marked only if at least one was taken.
  const bool moved = PositionAccepted(*this, position);
  const bool turned = RotationAccepted(*this, rotation);
  if (moved) _localPosition = position;
  if (turned) _localRotation = glm::normalize(rotation);
  if (moved || turned) MarkDirty();
}

Vec3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }

Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1)); }

// The w of 0 leaves out translation but keeps rotation and scale.
Vec3 Transform::TransformVector(const Vec3& v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0)); }

// In Self space the delta is only rotated, so a delta of length 1 moves one world unit whatever
// the scale.
void Transform::Translate(const Vec3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

// Multiplying on the right turns about the transform's own axes, on the left about the world axes.
void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
  const Quat r = Math::Euler(eulerDegrees);
  if (space == Space::Self)
    SetLocalRotation(_localRotation * r);
  else
    SetRotation(r * rotation());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
  const Vec3 dir = worldTarget - position();
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(Math::LookRotation(dir, worldUp));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

// Leaves the transform in no list at all, with stale caches; AttachTo and MarkDirty must follow if
// it lives on.
void Transform::DetachFromParent() {
  if (_parent) {
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    gameObject().scene().RemoveRoot(&gameObject());
  }
  _parent = nullptr;
}

// A negative index appends and others are clamped to the list. It does not unlink the transform
// from its old place, so DetachFromParent has to come first.
void Transform::AttachTo(Transform* parent, int index) {
  _parent = parent;
  if (parent) {
    auto& siblings = parent->_children;
    index = std::clamp(index < 0 ? static_cast<int>(siblings.size()) : index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
  } else {
    gameObject().scene().AddRoot(&gameObject(), index);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // A cycle would make the parent walks and MarkDirty run without end.
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    Log::Warn("SetParent refused: {} cannot become a child of its own descendant", PathName());
    return;
  }
  // World placement and active state have to be read while the old parent is still linked.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();

  DetachFromParent();
  if (parent && &parent->gameObject().scene() != &gameObject().scene())
    gameObject().MoveToScene(parent->gameObject().scene());
  AttachTo(parent, -1);

  if (worldPositionStays) {
    _localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    _localRotation = parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRot) : worldRot;
    const Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
    // Divides out the new parent's scale per axis: a world scale of 6 under a parent scale of 2
    // becomes 3. An axis the parent flattens to 0 gets 0 instead of a division by zero.
    _localScale = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0);
  }
  // Needed even when the local values were kept, since the new parent changes the world placement.
  MarkDirty();
  World::Current().OnHierarchyActiveMaybeChanged(gameObject(), wasActive);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[index];
}

// Empty parts are skipped, so "a//b" equals "a/b" and an empty path returns this transform. The
// first child with a matching name is taken at each level, with no return to a later namesake if
// the rest of the path fails.
Transform* Transform::Find(const std::string& path) const {
  const Transform* current = this;
  size_t start = 0;
  while (current && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) {
      const Transform* next = nullptr;
      for (Transform* c : current->_children)
        if (c->gameObject().name == part) {
          next = c;
          break;
        }
      current = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(current);
}

// Counts a transform as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = _parent ? _parent->_children : gameObject().scene().rootTransforms();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

// The index refers to the list after removal: moving A to 2 in [A, B, C] first leaves [B, C], then
// gives [B, C, A].
void Transform::SetSiblingIndex(int index) {
  if (_parent) {
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
  } else {
    gameObject().scene().RemoveRoot(&gameObject());
    gameObject().scene().AddRoot(&gameObject(), index);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

std::string Transform::PathName() const {
  if (!_gameObject) return "";
  return _parent ? _parent->PathName() + "/" + gameObject().name : gameObject().name;
}

}  // namespace holm
