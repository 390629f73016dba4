/*
 * Draws one quad with a texture and a chosen part of its coordinates; setters mark the vertices
 * dirty only on a real change, and PopulateMesh reads the result.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UiProperty.h"

namespace holm::ui {

void RawImage::Describe(ComponentTypeBuilder<RawImage>& t) {
  DescribeGraphic(t);
  UiProperty<std::shared_ptr<Texture>>(t, "texture", &RawImage::texture, &RawImage::SetTexture);
  UiProperty<Rect>(t, "uvRect", &RawImage::uvRect, &RawImage::SetUvRect);
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  if (texture == _texture) return;
  _texture = std::move(texture);
  SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
  if (uv == _uvRect) return;
  _uvRect = uv;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !_texture) return;
  rt->SetAnchorMax(rt->anchorMin());
  // Counts only the part shown: a 512 pixel wide texture with uvRect width 0.5 gives 256.
  rt->SetSizeDelta(Vec2(_texture->width() * _uvRect.width, _texture->height() * _uvRect.height));
}

void RawImage::PopulateMesh(UiMesh& mesh, const Rect& rect) {
  mesh.SetTexture(_texture);
  mesh.AddQuad(rect, _uvRect, color());
}

}  // namespace holm::ui
