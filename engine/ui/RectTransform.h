#pragma once
// The rectangle of a UI object, worked out from its parent's rectangle through anchors, pivot,
// anchored position and size delta. It places the object by writing the Transform's local position
// (x, y), so Transform world positions are canvas units with the origin at the bottom left; the
// Transform keeps the rotation, scale and z. Moving the Transform directly (a tween, a knob that
// follows a finger) changes the anchored position accordingly. Templates set "anchoredPosition",
// not the transform's position, for UI objects. Template fields apply together in a fixed order
// (anchors, pivot, size, position, then edge offsets), whatever order the file has them in.
#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Rect.h"

namespace holm::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
 public:
  static void Describe(ComponentTypeBuilder<RectTransform>& t);

  Vec2 anchorMin() const;
  void SetAnchorMin(const Vec2& v);
  Vec2 anchorMax() const;
  void SetAnchorMax(const Vec2& v);
  Vec2 pivot() const;
  // Keeps the anchored position, so the rectangle moves around the new pivot.
  void SetPivot(const Vec2& v);
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(const Vec2& v);
  Vec2 sizeDelta() const;
  void SetSizeDelta(const Vec2& v);
  // Lower-left and upper-right edges relative to their anchors.
  Vec2 offsetMin() const;
  void SetOffsetMin(const Vec2& v);
  Vec2 offsetMax() const;
  void SetOffsetMax(const Vec2& v);
  // Makes the size along `axis` equal to `size` without touching the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Local space, relative to the pivot.
  Rect rect() const;
  // Lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> GetLocalCorners() const;
  std::array<Vec3, 4> GetWorldCorners() const;
  // Whether a world point (canvas units) falls inside the rectangle, rotation and scale included.
  bool ContainsWorldPoint(const Vec2& world) const;
  Vec2 WorldToLocalPoint(const Vec2& world) const;

  // Brings the rectangle and the Transform up to date with the parent; cheap when nothing changed.
  void Refresh() const;
  // Places the object as soon as its template or clone has set every field.
  void Awake() override { Refresh(); }
  // Changes whenever the rectangle (its size or its place around the pivot) changes.
  uint64_t rectRevision() const;

 private:
  RectTransform* ParentRect() const;
  void Change();
  // Template values, applied at the next refresh.
  struct Staged {
    std::optional<Vec2> anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, offsetMin, offsetMax;
  };
  template <std::optional<Vec2> Staged::*Slot>
  static void Stage(RectTransform& rt, const Vec2& v);
  void ApplyStaged() const;
  void ApplyOffsetMin(const Vec2& v) const;
  void ApplyOffsetMax(const Vec2& v) const;

  mutable Vec2 _anchorMin{0.5f};
  mutable Vec2 _anchorMax{0.5f};
  mutable Vec2 _pivot{0.5f};
  mutable Vec2 _sizeDelta{100};
  mutable Vec2 _anchoredPosition{0};
  mutable std::optional<Staged> _staged;

  // Cache of the last computation.
  mutable Rect _rect;
  mutable Vec2 _anchorReference{0};
  mutable Vec2 _writtenLocal{0};
  mutable const RectTransform* _parentSeen = nullptr;
  // The parent's rectangle, looked up again only when the parent changes.
  mutable const Transform* _parentTransform = nullptr;
  mutable Handle<RectTransform> _parentRect;
  // World to local, kept while the Transform does not move.
  mutable Mat4 _worldToLocal{1};
  mutable uint64_t _worldToLocalVersion = 0;
  mutable uint64_t _parentRevision = 0;
  mutable uint64_t _revision = 0;
  mutable uint64_t _checkedGeneration = 0;
  mutable bool _synced = false;
  mutable bool _changed = true;
};

}  // namespace holm::ui
