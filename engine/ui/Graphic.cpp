/*
 * Rebuilds a graphic's local triangles on demand: setters only raise a flag, and mesh() does the
 * work when next asked. placedMesh() goes through mesh() first, so drawing with it needs no
 * separate rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace holm::ui {

void Graphic::SetColor(const Vec4& color) {
  if (color == _color) return;
  _color = color;
  _dirty = true;
}

RectTransform* Graphic::rectTransform() const {
  if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
  return _rectTransform.Get();
}

Canvas* Graphic::canvas() const {
  Canvas* found = gameObject().GetComponentInParent<Canvas>();
  return found ? found->rootCanvas() : nullptr;
}

void Graphic::Awake() {
  if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

const UiMesh& Graphic::mesh() {
  const RectTransform* rt = rectTransform();
  const uint64_t revision = rt ? rt->rectRevision() : 0;
  // _dirty starts true, so the first call builds. Without a RectTransform the revision reads 0 and
  // the mesh is left empty.
  if (_dirty || revision != _meshRectRevision || MeshOutdated()) {
    _mesh.Clear();
    if (rt) PopulateMesh(_mesh, rt->rect());
    _meshRectRevision = revision;
    _dirty = false;
  }
  return _mesh;
}

const PlacedMesh& Graphic::placedMesh(float alpha) {
  const UiMesh& local = mesh();
  _placed.Update(local, transform(), _tint * Vec4(1, 1, 1, alpha));
  return _placed;
}

}  // namespace holm::ui
