/*
 * Turns the image's settings into quads and triangles, and tests pointers against the sprite's
 * alpha. The property setters store a value and mark the vertices dirty; PopulateMesh reads the
 * stored values, fits the area through DrawnRect and passes it to one of the mesh builders. The
 * sliced and radial builders fall back to the simple quad when there is no border or the fill is
 * complete. HitTest uses the same DrawnRect, so pointer and picture agree on where the sprite
 * lies.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiProperty.h"

namespace holm::ui {

namespace {
// Ray from the centre of the square [-1, 1]² at `degrees`, to where it meets the square's edge.
Vec2 SquareEdgePoint(float degrees) {
  const float radians = degrees * kDeg2Rad;
  const Vec2 direction(std::cos(radians), std::sin(radians));
  // Dividing by the larger component puts that one at 1 or -1: 30 degrees gives (0.87, 0.5), then
  // (1, 0.58). The divisor cannot be zero, as a unit vector's larger component is at least about
  // 0.71.
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

float StartAngle(int origin) {
  // Clamped because the origin is stored unchecked: 7 is taken as 3, Left.
  switch (static_cast<Origin360>(std::clamp(origin, 0, 3))) {
    case Origin360::Bottom:
      return -90;
    case Origin360::Right:
      return 0;
    case Origin360::Top:
      return 90;
    case Origin360::Left:
      return 180;
  }
  return -90;
}
}  // namespace

void Image::Describe(ComponentTypeBuilder<Image>& t) {
  DescribeGraphic(t);
  UiProperty<std::shared_ptr<Sprite>>(t, "sprite", &Image::sprite, &Image::SetSprite);
  UiProperty<ImageType>(t, "imageType", &Image::type, &Image::SetType);
  UiProperty<FillMethod>(t, "fillMethod", &Image::fillMethod, &Image::SetFillMethod);
  UiProperty<float>(t, "fillAmount", &Image::fillAmount, &Image::SetFillAmount);
  UiProperty<int>(t, "fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin);
  UiProperty<bool>(t, "fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise);
  UiProperty<bool>(t, "fillCenter", &Image::fillCenter, &Image::SetFillCenter);
  UiProperty<bool>(t, "preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect);
  UiProperty<float>(t, "pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier);
  // The mesh does not depend on the threshold, so it is a plain field with no setter to mark
  // vertices dirty.
  t.Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Compares pointers, not contents: passing the same sprite again after editing it rebuilds
  // nothing.
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  SetVerticesDirty();
}

void Image::SetType(ImageType type) {
  _type = type;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  _fillMethod = method;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // std::clamp would let NaN through, so non-finite amounts are dropped and the old fill stays.
  if (!std::isfinite(amount)) return;
  amount = std::clamp(amount, 0.f, 1.f);
  if (amount == _fillAmount) return;
  _fillAmount = amount;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  // Kept as given, because its meaning depends on the fill method, which may be set afterwards.
  _fillOrigin = origin;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  _fillClockwise = clockwise;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
  _fillCenter = fill;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  _preserveAspect = preserve;
  SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  // AddSliced divides by this value, so zero, negative and non-finite multipliers are ignored.
  if (!std::isfinite(multiplier) || multiplier <= 0) return;
  _pixelsPerUnitMultiplier = multiplier;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  if (!_sprite) return;
  if (RectTransform* rt = rectTransform()) {
    // With both anchors at one point the parent's size adds nothing, so the size delta is the
    // whole size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(_sprite->nativeSize());
  }
}

Rect Image::DrawnRect(const Rect& rect) const {
  if (!_preserveAspect || !_sprite || _type == ImageType::Sliced) return rect;
  const Vec2 native = _sprite->rect.size();
  if (native.x <= 0 || native.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // The smaller ratio makes the whole sprite fit: 100x50 in a 200x200 rectangle gives min(2, 4) =
  // 2, so 200x100 is drawn.
  const float scale = std::min(rect.width / native.x, rect.height / native.y);
  const Vec2 size = native * scale;
  // Shrinks toward the pivot, as the rectangle is laid out around it.
  const Vec2 pivot = rect.height > 0 && rect.width > 0 ? Vec2(-rect.x / rect.width, -rect.y / rect.height) : Vec2(0.5f);
  // The spare space is split by the pivot: with 100 units of height left over and pivot 0.5, 50 go
  // below and 50 above.
  return {rect.x + (rect.width - size.x) * pivot.x, rect.y + (rect.height - size.y) * pivot.y, size.x, size.y};
}

void Image::PopulateMesh(UiMesh& mesh, const Rect& rect) {
  // Without a sprite the texture is null and the coordinates span 0..1, leaving a plain rectangle
  // in the image's colour.
  mesh.SetTexture(_sprite ? _sprite->texture : nullptr);
  const Rect uv = _sprite ? _sprite->uvRect() : Rect{0, 0, 1, 1};
  const Rect drawn = DrawnRect(rect);
  switch (_type) {
    case ImageType::Simple:
      AddSimple(mesh, drawn, uv);
      break;
    case ImageType::Sliced:
      AddSliced(mesh, drawn, uv);
      break;
    case ImageType::Filled:
      if (_fillMethod == FillMethod::Radial360)
        AddRadialFill(mesh, drawn, uv);
      else
        AddLinearFill(mesh, drawn, uv);
      break;
  }
}

void Image::AddSimple(UiMesh& mesh, const Rect& rect, const Rect& uv) const { mesh.AddQuad(rect, uv, color()); }

void Image::AddSliced(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
  if (!_sprite || !_sprite->hasBorder()) return AddSimple(mesh, rect, uv);
  // Border components run left, bottom, right, top, as the cuts below use them.
  Vec4 border = _sprite->borderUnits() / _pixelsPerUnitMultiplier;
  // Borders wider than the rectangle shrink together so the corners still meet.
  const float shrinkX = border.x + border.z > rect.width ? rect.width / (border.x + border.z) : 1.f;
  // Each axis shrinks on its own: borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each,
  // leaving the middle column no width.
  const float shrinkY = border.y + border.w > rect.height ? rect.height / (border.y + border.w) : 1.f;
  border *= Vec4(shrinkX, shrinkY, shrinkX, shrinkY);
  // At least 1 each way, so a texture of zero size cannot cause a division by zero.
  const Vec2 texture(std::max(1, _sprite->texture->width()), std::max(1, _sprite->texture->height()));
  const Vec4 borderUv = _sprite->border / Vec4(texture, texture);
  // Four cuts per axis bound three columns and three rows. Positions use the scaled border and
  // texture coordinates the unscaled one, so shrunken corners still show their full artwork.
  const float xs[4] = {rect.x, rect.x + border.x, rect.xMax() - border.z, rect.xMax()};
  const float ys[4] = {rect.y, rect.y + border.y, rect.yMax() - border.w, rect.yMax()};
  const float us[4] = {uv.x, uv.x + borderUv.x, uv.xMax() - borderUv.z, uv.xMax()};
  const float vs[4] = {uv.y, uv.y + borderUv.y, uv.yMax() - borderUv.w, uv.yMax()};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !_fillCenter) continue;
      const Rect cell = Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
      if (cell.width <= 0 || cell.height <= 0) continue;
      mesh.AddQuad(cell, Rect::MinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), color());
    }
}

void Image::AddLinearFill(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
  if (_fillAmount <= 0) return;
  const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
  // Origin 0 is left or bottom, 1 right or top.
  const bool fromFar = _fillOrigin == 1;
  Rect position = rect, texture = uv;
  float* positionStart = axis == 0 ? &position.x : &position.y;
  float* positionSize = axis == 0 ? &position.width : &position.height;
  float* textureStart = axis == 0 ? &texture.x : &texture.y;
  float* textureSize = axis == 0 ? &texture.width : &texture.height;
  // Filling from the far side moves the start before the size is cut, since the shift needs the
  // full size. With width 200 and amount 0.25 the quad starts 150 in and is 50 wide. Position and
  // texture are cut alike, so the picture is cropped, not squeezed.
  if (fromFar) {
    *positionStart += *positionSize * (1 - _fillAmount);
    *textureStart += *textureSize * (1 - _fillAmount);
  }
  *positionSize *= _fillAmount;
  *textureSize *= _fillAmount;
  mesh.AddQuad(position, texture, color());
}

void Image::AddRadialFill(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
  if (_fillAmount <= 0) return;
  if (_fillAmount >= 1) return AddSimple(mesh, rect, uv);
  const auto vertexAt = [&](const Vec2& square) {
    // One 0..1 point picks both the position and the texture coordinate, so the sprite stays in
    // place while the sweep uncovers it.
    const Vec2 normalized = (square + Vec2(1)) * 0.5f;
    return mesh.AddVertex(rect.PointAt(normalized), uv.PointAt(normalized), color());
  };
  const float direction = _fillClockwise ? -1.f : 1.f;
  const float start = StartAngle(_fillOrigin);
  const float sweep = 360.f * _fillAmount;
  const uint32_t centre = vertexAt(Vec2(0));
  uint32_t previous = vertexAt(SquareEdgePoint(start));
  // The corners of the square (45, 135, 225, 315 degrees) the sweep passes, then its end.
  const float firstCorner =
      _fillClockwise ? 45 + 90 * (std::ceil((start - 45) / 90) - 1) : 45 + 90 * (std::floor((start - 45) / 90) + 1);
  // Corners need their own vertices, or a triangle would cut straight across them. Clockwise from
  // Top (90) at amount 0.5, the first corner is 45 and the sweep 180: 45 and -45 lie 45 and 135
  // along and are added, -135 lies 225 along and ends the loop. The strict comparison leaves a
  // corner exactly at the end to the closing triangle.
  for (float corner = firstCorner; (corner - start) * direction < sweep; corner += 90 * direction) {
    const uint32_t next = vertexAt(SquareEdgePoint(corner));
    mesh.AddTriangle(centre, previous, next);
    previous = next;
  }
  mesh.AddTriangle(centre, previous, vertexAt(SquareEdgePoint(start + sweep * direction)));
}

bool Image::HitTest(const Vec2& localPoint) const {
  if (alphaHitTestMinimumThreshold <= 0 || !_sprite) return true;
  const RectTransform* rt = rectTransform();
  if (!rt) return true;
  const Rect drawn = DrawnRect(rt->rect());
  // Margins left by a preserved aspect count as misses. The size test also protects the divisions
  // below.
  if (drawn.width <= 0 || drawn.height <= 0 || !drawn.Contains(localPoint)) return false;
  const Vec2 normalized((localPoint.x - drawn.x) / drawn.width, (localPoint.y - drawn.y) / drawn.height);
  return _sprite->AlphaAt(_sprite->uvRect().PointAt(normalized)) >= alphaHitTestMinimumThreshold;
}

}  // namespace holm::ui
