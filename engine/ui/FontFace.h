#pragma once
// One face of a font file (a .ttc holds several): HarfBuzz shapes with it and stb_truetype draws its
// glyphs. System font files are mapped into memory rather than copied, so the large CJK collections
// cost address space only.
// Fonts are trusted input: they come from the system's font packages or the game's own assets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;
struct hb_font_t;

namespace holm::ui {

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  // Pixels from the pen position on the baseline to the bitmap's left edge and its top edge (up).
  int left = 0;
  int top = 0;
  // Rows top first, one coverage byte per pixel.
  std::vector<uint8_t> coverage;
};

class FontFace {
 public:
  // Null when the file cannot be read or that face is not a font.
  static std::unique_ptr<FontFace> OpenFile(const std::string& path, int faceIndex = 0);
  static std::unique_ptr<FontFace> FromBytes(std::vector<unsigned char> bytes, const std::string& name);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& name() const { return _name; }
  uint32_t id() const { return _id; }

  // 0 when the face has no glyph for the code point.
  int FindGlyph(char32_t codePoint) const;
  // Size units per font unit for a font size (the em) of `emSize` units.
  float EmScale(float emSize) const;
  // Font units.
  int ascent() const { return _ascent; }
  int descent() const { return _descent; }
  int lineGap() const { return _lineGap; }
  // Shapes in font units; owned by the face.
  hb_font_t* shaper() const { return _shaper; }
  // Coverage of the glyph at `pixelScale` pixels per font unit.
  GlyphBitmap Rasterize(int glyph, float pixelScale) const;

 private:
  FontFace();
  bool Init(int faceIndex);

  std::string _name;
  uint32_t _id;
  std::unique_ptr<stbtt_fontinfo> _info;
  std::vector<unsigned char> _owned;
  const unsigned char* _data = nullptr;
  size_t _size = 0;
  bool _mapped = false;
  hb_font_t* _shaper = nullptr;
  int _ascent = 0, _descent = 0, _lineGap = 0;
};

}  // namespace holm::ui
