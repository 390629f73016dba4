/*
 * Computes rectangles lazily and writes the resulting position into the Transform. Getters call
 * Refresh before reading; setters call it, store the value, then call Change, which refreshes
 * again. Template values are only staged, and the next Refresh applies them. Refresh brings the
 * parent up to date first, and uses a global generation and per-rectangle revisions to skip work
 * that cannot have changed.
 */
#include "engine/ui/RectTransform.h"

#include <atomic>

#include "engine/scene/GameObject.h"

namespace holm::ui {

namespace {
// One counter for all rectangles, so a revision seen once never comes back on another object.
uint64_t NextRevision() {
  static std::atomic<uint64_t> counter{0};
  // The first value handed out is 1, which leaves 0 to mean that no rectangle has been computed
  // yet.
  return ++counter;
}

// Bumped by every change that can move a rectangle; a rectangle that saw the current value and
// was not moved directly is up to date without asking its parents.
uint64_t& LayoutGeneration() {
  static uint64_t generation = 1;
  return generation;
}

// A stored NaN would never compare equal to itself, so Refresh would see a moved Transform every
// time.
bool Finite(const Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

using R = RectTransform;
template <auto Get>
std::function<Vec2(const R&)> Getter() {
  return [](const R& r) { return Vec2((r.*Get)()); };
}
}  // namespace

template <std::optional<Vec2> RectTransform::Staged::*Slot>
void RectTransform::Stage(RectTransform& rt, const Vec2& v) {
  // Only records the value, without refreshing, so that fields arriving in any order can be
  // applied together. A second write to the same field replaces the first.
  if (!Finite(v)) return;
  if (!rt._staged) rt._staged.emplace();
  (*rt._staged).*Slot = v;
  ++LayoutGeneration();
}

void RectTransform::Describe(ComponentTypeBuilder<RectTransform>& t) {
  t.Property<Vec2>("anchorMin", Getter<&R::anchorMin>(), &Stage<&Staged::anchorMin>);
  t.Property<Vec2>("anchorMax", Getter<&R::anchorMax>(), &Stage<&Staged::anchorMax>);
  t.Property<Vec2>("pivot", Getter<&R::pivot>(), &Stage<&Staged::pivot>);
  t.Property<Vec2>("sizeDelta", Getter<&R::sizeDelta>(), &Stage<&Staged::sizeDelta>);
  t.Property<Vec2>("anchoredPosition", Getter<&R::anchoredPosition>(), &Stage<&Staged::anchoredPosition>);
  t.Property<Vec2>("offsetMin", Getter<&R::offsetMin>(), &Stage<&Staged::offsetMin>);
  t.Property<Vec2>("offsetMax", Getter<&R::offsetMax>(), &Stage<&Staged::offsetMax>);
}

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = transform().parent();
  // An empty handle is also looked up again, so a RectTransform added later to the same parent is
  // found.
  if (parent != _parentTransform || (parent && !_parentRect)) {
    _parentTransform = parent;
    _parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  }
  return _parentRect.Get();
}

void RectTransform::Refresh() const {
  Transform& t = transform();
  // The quick way out. The Transform's position is compared separately because moving it directly
  // does not bump the generation.
  if (_synced && !_staged && _checkedGeneration == LayoutGeneration() && t.parent() == _parentTransform) {
    const Vec3& local = t.localPosition();
    if (local.x == _writtenLocal.x && local.y == _writtenLocal.y) return;
  }
  const RectTransform* parent = ParentRect();
  // Without a parent rectangle this stays zero-sized at the origin, so all anchors fall on one
  // point and the size delta is the size.
  Rect parentRect;
  uint64_t parentRevision = 0;
  if (parent) {
    parent->Refresh();
    parentRect = parent->_rect;
    parentRevision = parent->_revision;
  }
  const Vec3 local = t.localPosition();
  // Must run before the staged values and the new anchor reference, since the move was made
  // against the old reference. Before the first placement there is nothing to compare with, so the
  // Transform's initial x and y are overwritten.
  if (_synced && (local.x != _writtenLocal.x || local.y != _writtenLocal.y)) {
    // Moved through the Transform: that is a new anchored position.
    _anchoredPosition = Vec2(local) - _anchorReference;
    _writtenLocal = Vec2(local);
  }
  if (_staged) ApplyStaged();
  if (!_changed && _synced && parent == _parentSeen && parentRevision == _parentRevision) {
    _checkedGeneration = LayoutGeneration();
    return;
  }

  const Vec2 anchorLow = parentRect.PointAt(_anchorMin);
  const Vec2 anchorHigh = parentRect.PointAt(_anchorMax);
  // In a parent 400 wide with x at -200, anchors 0.25 and 0.75 fall at -100 and 100; a size delta
  // of -20 then gives a width of 180.
  const Vec2 size = anchorHigh - anchorLow + _sizeDelta;
  _anchorReference = anchorLow + (anchorHigh - anchorLow) * _pivot;
  const Rect rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
  // The rectangle is relative to the pivot, so merely moving the object keeps its revision and
  // children need no new layout. The zero test gives even an empty first rectangle a revision.
  if (rect != _rect || _revision == 0) {
    _rect = rect;
    _revision = NextRevision();
    ++LayoutGeneration();
  }
  const Vec2 position = _anchorReference + _anchoredPosition;
  if (position.x != local.x || position.y != local.y) t.SetLocalPosition(Vec3(position, local.z));
  _writtenLocal = position;
  _parentSeen = parent;
  _parentRevision = parentRevision;
  _synced = true;
  _changed = false;
  // Read last, because the bump above would otherwise leave this rectangle out of date at once.
  _checkedGeneration = LayoutGeneration();
}

void RectTransform::ApplyStaged() const {
  const Staged staged = *_staged;
  _staged.reset();
  if (staged.anchorMin) _anchorMin = *staged.anchorMin;
  if (staged.anchorMax) _anchorMax = *staged.anchorMax;
  if (staged.pivot) _pivot = *staged.pivot;
  if (staged.sizeDelta) _sizeDelta = *staged.sizeDelta;
  if (staged.anchoredPosition) _anchoredPosition = *staged.anchoredPosition;
  // Edge offsets come last because they are worked out from the pivot, size and position set
  // above.
  if (staged.offsetMin) ApplyOffsetMin(*staged.offsetMin);
  if (staged.offsetMax) ApplyOffsetMax(*staged.offsetMax);
  _changed = true;
}

void RectTransform::ApplyOffsetMin(const Vec2& v) const {
  // Moves the lower-left edge and leaves the upper-right one in place. With size 100, position 0
  // and pivot 0.5, the offset goes from -50 to -30: the shift is 20, the size becomes 80 and the
  // position 10, so the far edge stays at 50.
  const Vec2 shift = v - (_anchoredPosition - _sizeDelta * _pivot);
  _sizeDelta -= shift;
  _anchoredPosition += shift * (Vec2(1) - _pivot);
}

void RectTransform::ApplyOffsetMax(const Vec2& v) const {
  const Vec2 shift = v - (_anchoredPosition + _sizeDelta * (Vec2(1) - _pivot));
  _sizeDelta += shift;
  _anchoredPosition += shift * _pivot;
}

void RectTransform::Change() {
  _changed = true;
  ++LayoutGeneration();
  // Refreshes at once, so the Transform is already placed when a setter returns.
  Refresh();
}

void RectTransform::SetAnchorMin(const Vec2& v) {
  if (!Finite(v)) return;
  // Takes in staged values and Transform moves first; otherwise a pending template value would
  // later overwrite the new one. The other setters do the same.
  Refresh();
  _anchorMin = v;
  Change();
}

void RectTransform::SetAnchorMax(const Vec2& v) {
  if (!Finite(v)) return;
  Refresh();
  _anchorMax = v;
  Change();
}

void RectTransform::SetPivot(const Vec2& v) {
  if (!Finite(v)) return;
  Refresh();
  _pivot = v;
  Change();
}

Vec2 RectTransform::anchorMin() const {
  Refresh();
  return _anchorMin;
}

Vec2 RectTransform::anchorMax() const {
  Refresh();
  return _anchorMax;
}

Vec2 RectTransform::pivot() const {
  Refresh();
  return _pivot;
}

Vec2 RectTransform::sizeDelta() const {
  Refresh();
  return _sizeDelta;
}

Vec2 RectTransform::anchoredPosition() const {
  Refresh();
  return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vec2& v) {
  if (!Finite(v)) return;
  Refresh();
  _anchoredPosition = v;
  Change();
}

void RectTransform::SetSizeDelta(const Vec2& v) {
  if (!Finite(v)) return;
  Refresh();
  _sizeDelta = v;
  Change();
}

Vec2 RectTransform::offsetMin() const {
  Refresh();
  return _anchoredPosition - _sizeDelta * _pivot;
}

Vec2 RectTransform::offsetMax() const {
  Refresh();
  return _anchoredPosition + _sizeDelta * (Vec2(1) - _pivot);
}

void RectTransform::SetOffsetMin(const Vec2& v) {
  if (!Finite(v)) return;
  Refresh();
  ApplyOffsetMin(v);
  Change();
}

void RectTransform::SetOffsetMax(const Vec2& v) {
  if (!Finite(v)) return;
  Refresh();
  ApplyOffsetMax(v);
  Change();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  if (!std::isfinite(size)) return;
  const RectTransform* parent = ParentRect();
  const Vec2 parentSize = parent ? parent->rect().size() : Vec2(0);
  const int i = static_cast<int>(axis);
  // This getter also refreshes, so the anchors read directly below are current.
  Vec2 delta = sizeDelta();
  // Solves Refresh's size formula for the delta: size 180 with anchors spanning 200 of the parent
  // gives -20.
  delta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
  SetSizeDelta(delta);
}

Rect RectTransform::rect() const {
  Refresh();
  return _rect;
}

uint64_t RectTransform::rectRevision() const {
  Refresh();
  return _revision;
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vec3(r.x, r.y, 0), Vec3(r.x, r.yMax(), 0), Vec3(r.xMax(), r.yMax(), 0), Vec3(r.xMax(), r.y, 0)};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  // Fetching the corners refreshes the rectangle and its parents, so it must come before the
  // matrix is read.
  std::array<Vec3, 4> corners = GetLocalCorners();
  const Mat4& m = transform().localToWorldMatrix();
  for (Vec3& c : corners) c = Vec3(m * Vec4(c, 1));
  return corners;
}

Vec2 RectTransform::WorldToLocalPoint(const Vec2& world) const {
  // May move the Transform, so it has to precede the version check that decides whether the cached
  // inverse still holds.
  Refresh();
  const Transform& t = transform();
  if (t.version() != _worldToLocalVersion) {
    _worldToLocal = t.worldToLocalMatrix();
    _worldToLocalVersion = t.version();
  }
  // The point takes the world z of the object's own origin, as pointers supply only x and y.
  return Vec2(_worldToLocal * Vec4(world, t.localToWorldMatrix()[3].z, 1));
}

bool RectTransform::ContainsWorldPoint(const Vec2& world) const { return rect().Contains(WorldToLocalPoint(world)); }

}  // namespace holm::ui
