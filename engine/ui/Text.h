#pragma once
// A text: UTF-8 with optional colour runs, a font size in canvas units, bold or normal, nine
// alignments, wrapping or overflowing lines, truncated or overflowing height, line spacing, an
// optional best-fitting size, and an optional soft dark shadow. Glyphs are rasterised at the pixel
// size the canvas shows them at (rounded up to a size bucket) and kept in the shared atlas.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace holm::ui {

enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

inline constexpr std::array<EnumName<FontStyle>, 2> kFontStyleNames{{
    {"Normal", FontStyle::Normal},
    {"Bold", FontStyle::Bold},
}};
inline constexpr std::array<EnumName<HorizontalWrapMode>, 2> kHorizontalWrapNames{{
    {"Wrap", HorizontalWrapMode::Wrap},
    {"Overflow", HorizontalWrapMode::Overflow},
}};
inline constexpr std::array<EnumName<VerticalWrapMode>, 2> kVerticalWrapNames{{
    {"Truncate", VerticalWrapMode::Truncate},
    {"Overflow", VerticalWrapMode::Overflow},
}};

}  // namespace holm::ui

namespace holm {
template <>
struct FieldCodec<ui::FontStyle> : ui::NamedEnumCodec<ui::FontStyle, ui::kFontStyleNames> {};
template <>
struct FieldCodec<ui::HorizontalWrapMode> : ui::NamedEnumCodec<ui::HorizontalWrapMode, ui::kHorizontalWrapNames> {};
template <>
struct FieldCodec<ui::VerticalWrapMode> : ui::NamedEnumCodec<ui::VerticalWrapMode, ui::kVerticalWrapNames> {};
}  // namespace holm

namespace holm::ui {

class Text : public Graphic {
 public:
  static void Describe(ComponentTypeBuilder<Text>& t);

  const std::string& text() const { return _settings.text; }
  void SetText(const std::string& text);
  int fontSize() const { return static_cast<int>(_settings.fontSize); }
  void SetFontSize(int size);
  FontStyle fontStyle() const { return _fontStyle; }
  void SetFontStyle(FontStyle style);
  TextAnchor alignment() const { return _settings.alignment; }
  void SetAlignment(TextAnchor alignment);
  HorizontalWrapMode horizontalOverflow() const;
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const;
  void SetVerticalOverflow(VerticalWrapMode mode);
  float lineSpacing() const { return _settings.lineSpacing; }
  void SetLineSpacing(float spacing);
  bool supportRichText() const { return _settings.richText; }
  void SetSupportRichText(bool on);
  bool resizeTextForBestFit() const { return _settings.bestFit; }
  void SetResizeTextForBestFit(bool on);
  int resizeTextMinSize() const { return _settings.minSize; }
  void SetResizeTextMinSize(int size);
  int resizeTextMaxSize() const { return _settings.maxSize; }
  void SetResizeTextMaxSize(int size);
  // A font resource ("Fonts/Title") or installed family drawn first; empty for the default fonts.
  const std::string& font() const { return _font; }
  void SetFont(const std::string& font);
  // Whose CJK glyph forms to use ("ja", "zh_TW"); empty for the library's default language.
  const std::string& language() const { return _language; }
  void SetLanguage(const std::string& language);

  bool shadow() const { return _shadow; }
  void SetShadow(bool on);
  const Vec4& shadowColor() const { return _shadowColor; }
  void SetShadowColor(const Vec4& color);
  // Canvas units, (2, -2) is down and to the right.
  const Vec2& shadowDistance() const { return _shadowDistance; }
  void SetShadowDistance(const Vec2& distance);

  // The layout of the last rebuild (glyphs, the size best fit chose, lines shown).
  const TextLayoutResult& layout();
  // Width of the text on one line per hard break, and height of the block at the current width.
  float preferredWidth();
  float preferredHeight();

 protected:
  void PopulateMesh(UiMesh& mesh, const Rect& rect) override;
  bool MeshOutdated() const override;

 private:
  FontChain& Fonts() const;
  int RasterPixelSize(float fontSize) const;
  float PixelsPerUnit() const;
  void AddGlyphQuads(UiMesh& mesh, int pixelSize, float unitsPerPixel, bool soft, const Vec2& offset,
                     const Vec4* colorOverride);
  void Changed();

  TextSettings _settings;
  FontStyle _fontStyle = FontStyle::Normal;
  std::string _font;
  std::string _language;
  bool _shadow = false;
  Vec4 _shadowColor{0, 0, 0, 0.5f};
  Vec2 _shadowDistance{2, -2};
  TextLayoutResult _layout;
  int _meshPixelSize = 0;
  // What the pixel size is made of, found again only when the transform changes: every frame asks
  // whether the text must be rasterised anew, and the walk up to the canvas is not cheap.
  mutable uint64_t _scaleSeenAt = 0;
  mutable Handle<Canvas> _scaleCanvas;
  mutable float _worldScale = 1;
};

}  // namespace holm::ui
