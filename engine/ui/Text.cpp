/*
 * Turns a string and its style into textured glyph quads. The setters store values and mark the
 * vertices dirty; PopulateMesh then lays the text out, chooses the pixel size to rasterize at and
 * adds quads from the shared glyph atlas, shadow first. The layout and pixel size it leaves behind
 * serve layout() and MeshOutdated. The preferred sizes run layouts of their own on altered copies
 * of the settings, so asking for them disturbs neither the mesh nor the stored layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiProperty.h"

namespace holm::ui {

void Text::Describe(ComponentTypeBuilder<Text>& t) {
  DescribeGraphic(t);
  UiProperty<std::string>(t, "text", &Text::text, &Text::SetText);
  UiProperty<int>(t, "fontSize", &Text::fontSize, &Text::SetFontSize);
  UiProperty<FontStyle>(t, "fontStyle", &Text::fontStyle, &Text::SetFontStyle);
  UiProperty<TextAnchor>(t, "alignment", &Text::alignment, &Text::SetAlignment);
  UiProperty<HorizontalWrapMode>(t, "horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow);
  UiProperty<VerticalWrapMode>(t, "verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow);
  UiProperty<float>(t, "lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing);
  UiProperty<bool>(t, "supportRichText", &Text::supportRichText, &Text::SetSupportRichText);
  UiProperty<bool>(t, "resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit);
  UiProperty<int>(t, "resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize);
  UiProperty<int>(t, "resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize);
  UiProperty<std::string>(t, "font", &Text::font, &Text::SetFont);
  UiProperty<std::string>(t, "language", &Text::language, &Text::SetLanguage);
  UiProperty<bool>(t, "shadow", &Text::shadow, &Text::SetShadow);
  UiProperty<Vec4>(t, "shadowColor", &Text::shadowColor, &Text::SetShadowColor);
  UiProperty<Vec2>(t, "shadowDistance", &Text::shadowDistance, &Text::SetShadowDistance);
}

void Text::Changed() { SetVerticesDirty(); }

void Text::SetText(const std::string& text) {
  // Assigning the same text again does not dirty the mesh, unlike the other setters, which mark it
  // even when the value is unchanged.
  if (text == _settings.text) return;
  _settings.text = text;
  Changed();
}

void Text::SetFontSize(int size) {
  _settings.fontSize = static_cast<float>(std::clamp(size, 0, 1000));
  Changed();
}

void Text::SetFontStyle(FontStyle style) {
  _fontStyle = style;
  Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
  _settings.alignment = alignment;
  Changed();
}

HorizontalWrapMode Text::horizontalOverflow() const {
  return _settings.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  _settings.wrap = mode == HorizontalWrapMode::Wrap;
  Changed();
}

VerticalWrapMode Text::verticalOverflow() const {
  return _settings.truncate ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow;
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  _settings.truncate = mode == VerticalWrapMode::Truncate;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  // A NaN or infinite spacing is dropped and the previous one stays.
  if (!std::isfinite(spacing)) return;
  _settings.lineSpacing = spacing;
  Changed();
}

void Text::SetSupportRichText(bool on) {
  _settings.richText = on;
  Changed();
}

void Text::SetResizeTextForBestFit(bool on) {
  _settings.bestFit = on;
  Changed();
}

void Text::SetResizeTextMinSize(int size) {
  _settings.minSize = std::clamp(size, 1, 1000);
  Changed();
}

void Text::SetResizeTextMaxSize(int size) {
  _settings.maxSize = std::clamp(size, 1, 1000);
  Changed();
}

void Text::SetFont(const std::string& font) {
  _font = font;
  Changed();
}

void Text::SetLanguage(const std::string& language) {
  _language = language;
  Changed();
}

void Text::SetShadow(bool on) {
  _shadow = on;
  Changed();
}

void Text::SetShadowColor(const Vec4& color) {
  _shadowColor = color;
  Changed();
}

void Text::SetShadowDistance(const Vec2& distance) {
  if (!std::isfinite(distance.x) || !std::isfinite(distance.y)) return;
  _shadowDistance = distance;
  Changed();
}

FontChain& Text::Fonts() const { return FontLibrary::Get().Chain(_font, _fontStyle == FontStyle::Bold, _language); }

float Text::PixelsPerUnit() const {
  const uint64_t version = transform().version();
  // The canvas and world scale are looked up again when the Transform's version moves, or while no
  // live canvas is held. The canvas's scale factor is not cached, so a change to it counts at
  // once.
  if (version != _scaleSeenAt || !_scaleCanvas) {
    _scaleCanvas = canvas();
    // The absolute value keeps a vertically flipped text at a positive size. A scale of -2 under a
    // canvas factor of 1.5 gives 3 pixels per unit.
    _worldScale = std::abs(transform().lossyScale().y);
    _scaleSeenAt = version;
  }
  const Canvas* root = _scaleCanvas.Get();
  return (root ? root->scaleFactor() : 1.f) * _worldScale;
}

int Text::RasterPixelSize(float fontSize) const { return GlyphAtlas::PixelSizeBucket(fontSize * PixelsPerUnit()); }

// Catches changes of canvas or world scale, which pass through no setter here. It uses the
// laid-out font size, which best fit may have made different from the one set.
bool Text::MeshOutdated() const { return RasterPixelSize(_layout.fontSize) != _meshPixelSize; }

const TextLayoutResult& Text::layout() {
  // PopulateMesh fills _layout, so the mesh is requested first to let a pending rebuild run.
  mesh();
  return _layout;
}

float Text::preferredWidth() {
  // With wrapping, truncation and best fit off, the empty rectangle does not limit the line, and
  // the result is the width at the set font size.
  TextSettings unwrapped = _settings;
  unwrapped.wrap = false;
  unwrapped.truncate = false;
  unwrapped.bestFit = false;
  return TextLayout::Layout(unwrapped, Rect{}, Fonts()).extent.x;
}

float Text::preferredHeight() {
  TextSettings untruncated = _settings;
  untruncated.truncate = false;
  untruncated.bestFit = false;
  // Wrapping stays as set, so the height depends on the rectangle's present width; settle the
  // width before asking.
  const RectTransform* rt = rectTransform();
  return TextLayout::Layout(untruncated, rt ? rt->rect() : Rect{}, Fonts()).extent.y;
}

void Text::PopulateMesh(UiMesh& mesh, const Rect& rect) {
  _settings.color = color();
  _layout = TextLayout::Layout(_settings, rect, Fonts());
  // Stored before the early return, so MeshOutdated compares with this layout even when no quads
  // are made.
  _meshPixelSize = RasterPixelSize(_layout.fontSize);
  if (_layout.fontSize <= 0) return;
  // Text of 20 units rasterized at 40 pixels gives 0.5, so a bitmap 24 pixels wide becomes a quad
  // 12 units wide.
  const float unitsPerPixel = _layout.fontSize / static_cast<float>(_meshPixelSize);
  if (_shadow) {
    // The shadow fades with the text: shadow alpha 0.5 under text alpha 0.8 gives 0.4.
    const Vec4 shade(Vec3(_shadowColor), _shadowColor.a * color().a);
    AddGlyphQuads(mesh, _meshPixelSize, unitsPerPixel, true, _shadowDistance, &shade);
  }
  // Added after the shadow so that the letters are drawn over it.
  AddGlyphQuads(mesh, _meshPixelSize, unitsPerPixel, false, Vec2(0), nullptr);
}

void Text::AddGlyphQuads(UiMesh& mesh, int pixelSize, float unitsPerPixel, bool soft, const Vec2& offset,
                         const Vec4* colorOverride) {
  GlyphAtlas& atlas = FontLibrary::Get().atlas();
  for (const LaidGlyph& glyph : _layout.glyphs) {
    const AtlasGlyph& bitmap =
        glyph.ref.face ? atlas.Glyph(*glyph.ref.face, glyph.ref.glyph, pixelSize, soft) : atlas.Tofu(pixelSize, soft);
    // A bitmap with no page adds no quad. Its neighbours stay in place, because pen positions come
    // from the layout.
    if (bitmap.page < 0) continue;
    // Set for each glyph, since neighbouring glyphs can lie on different atlas pages.
    mesh.SetTexture(atlas.PageTexture(bitmap.page));
    const Rect quad{glyph.pen.x + offset.x + bitmap.box.x * unitsPerPixel,
                    glyph.pen.y + offset.y + bitmap.box.y * unitsPerPixel, bitmap.box.width * unitsPerPixel,
                    bitmap.box.height * unitsPerPixel};
    mesh.AddQuad(quad, bitmap.uv, colorOverride ? *colorOverride : glyph.color);
  }
}

}  // namespace holm::ui
