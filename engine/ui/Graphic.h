#pragma once
// Base of everything a canvas draws (images, raw images, texts). A graphic keeps its triangles in
// local space and rebuilds them only when it changes or its rectangle does; the colour is baked in,
// the tint (button transitions, a toggle's checkmark) and the groups' alpha multiply when drawn.
// The placed copy (world positions, final colours) is kept as well, for frames in which nothing moved.
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/PlacedMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace holm::ui {

class Canvas;

class Graphic : public CanvasElement {
 public:
  // Catches pointers (and hides what is below it from them).
  bool raycastTarget = true;

  const Vec4& color() const { return _color; }
  void SetColor(const Vec4& color);
  const Vec4& tint() const { return _tint; }
  void SetTint(const Vec4& tint) { _tint = tint; }

  RectTransform* rectTransform() const;
  // The root canvas above this graphic, or null.
  Canvas* canvas() const;

  void SetVerticesDirty() { _dirty = true; }
  // Rebuilt first when stale.
  const UiMesh& mesh();
  // The mesh in the world, tinted and multiplied by the groups' `alpha`; placed again only after a change.
  const PlacedMesh& placedMesh(float alpha);

  // After the rectangle test passed: whether this local point hits (an image's alpha test).
  virtual bool HitTest(const Vec2& localPoint) const { return true; }

  // A graphic needs a rectangle: one is added when the object has none.
  void Awake() override;
  void Visit(CanvasWalk& walk) override {
    walk.drawList->push_back({this, walk.state.alpha, walk.state.blocksRaycasts});
  }

 protected:
  template <typename T>
  static void DescribeGraphic(ComponentTypeBuilder<T>& t) {
    t.template Property<Vec4>(
        "color", [](const T& g) { return g.color(); }, [](T& g, const Vec4& c) { g.SetColor(c); });
    t.Field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
  }

  virtual void PopulateMesh(UiMesh& mesh, const Rect& rect) = 0;
  // Reasons to rebuild that a subclass tracks itself (a text's pixel size).
  virtual bool MeshOutdated() const { return false; }

 private:
  mutable Handle<RectTransform> _rectTransform;
  Vec4 _color{1};
  Vec4 _tint{1};
  UiMesh _mesh;
  PlacedMesh _placed;
  uint64_t _meshRectRevision = 0;
  bool _dirty = true;
};

}  // namespace holm::ui
