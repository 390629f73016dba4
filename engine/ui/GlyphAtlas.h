#pragma once
// Glyph bitmaps rasterised once and kept in atlas pages, keyed by face, glyph, pixel-size bucket
// and whether it is the soft (blurred) copy used for shadows. A full page is followed by a new one.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlasPage.h"
#include "engine/ui/Rect.h"

namespace holm::ui {

struct AtlasGlyph {
  // -1: nothing to draw (a space).
  int page = -1;
  // Texture coordinates of the bitmap.
  Rect uv;
  // Raster pixels from the pen position on the baseline: left edge, bottom edge, and size.
  Rect box;
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  // The raster size used for text of `pixels` pixels per em: the next bucket up, at most 256.
  static int PixelSizeBucket(float pixels);

  const AtlasGlyph& Glyph(const FontFace& face, int glyph, int pixelSize, bool soft);
  // The box drawn for a character no font has.
  const AtlasGlyph& Tofu(int pixelSize, bool soft);
  const std::shared_ptr<Texture>& PageTexture(int page) const { return _pages[page]->texture(); }
  int pageCount() const { return static_cast<int>(_pages.size()); }
  // Hands newly rasterised glyphs to their textures; called before drawing.
  void Flush();

  // Glyph bitmaps made so far (each key once).
  long long rasterizations() const { return _rasterizations; }

 private:
  struct Key {
    uint32_t face;
    int glyph;
    int pixelSize;
    bool soft;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return (static_cast<size_t>(k.face) * 0x9E3779B97F4A7C15ull) ^ (static_cast<size_t>(k.glyph) << 12) ^
             (static_cast<size_t>(k.pixelSize) << 1) ^ static_cast<size_t>(k.soft);
    }
  };

  const AtlasGlyph& Store(const Key& key, const GlyphBitmap& bitmap, bool soft);

  std::vector<std::unique_ptr<GlyphAtlasPage>> _pages;
  std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
  long long _rasterizations = 0;
};

}  // namespace holm::ui
