/*
 * Supplies glyph bitmaps from atlas pages, making each one on first request. Glyph and Tofu look
 * up their key and, on a miss, pass a sharp bitmap to Store, which blurs it if asked, finds room
 * on the last page and records where it went. The pixels reach the textures only in Flush, so that
 * must run after the lookups and before drawing. References handed out stay valid as the map
 * grows, since unordered_map does not move its elements.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/FontFace.h"

namespace holm::ui {

namespace {
// Must stay ascending: PixelSizeBucket takes the first entry that is large enough.
constexpr std::array<int, 26> kBuckets = {8,  10, 12, 14, 16, 18, 20, 22,  24,  28,  32,  36,  40,
                                          44, 48, 56, 64, 72, 80, 96, 112, 128, 160, 192, 224, 256};

// Two box blurs over a copy padded by `radius`: a cheap soft edge for shadows.
GlyphBitmap Soften(const GlyphBitmap& sharp, int radius) {
  GlyphBitmap soft;
  soft.width = sharp.width + radius * 2;
  soft.height = sharp.height + radius * 2;
  soft.left = sharp.left - radius;
  soft.top = sharp.top + radius;
  std::vector<float> a(static_cast<size_t>(soft.width) * soft.height, 0), b(a.size(), 0);
  for (int y = 0; y < sharp.height; ++y)
    for (int x = 0; x < sharp.width; ++x)
      a[(y + radius) * soft.width + x + radius] = sharp.coverage[y * sharp.width + x] / 255.f;
  const auto pass = [&](const std::vector<float>& in, std::vector<float>& out, int dx, int dy) {
    for (int y = 0; y < soft.height; ++y)
      for (int x = 0; x < soft.width; ++x) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) {
          const int sx = x + k * dx, sy = y + k * dy;
          if (sx >= 0 && sy >= 0 && sx < soft.width && sy < soft.height) sum += in[sy * soft.width + sx];
        }
        // The divisor is the full window even at the border, so positions outside the bitmap count
        // as empty and the edges fade. At 56 pixels the radius is 4 and the window 9.
        out[y * soft.width + x] = sum / (radius * 2 + 1);
      }
  };
  for (int round = 0; round < 2; ++round) {
    pass(a, b, 1, 0);
    pass(b, a, 0, 1);
  }
  soft.coverage.resize(a.size());
  for (size_t i = 0; i < a.size(); ++i)
    soft.coverage[i] = static_cast<uint8_t>(std::clamp(a[i], 0.f, 1.f) * 255.f + 0.5f);
  return soft;
}

// At 32 pixels the box is 16 wide and 22 high with a 2 pixel stroke; the minimums keep a hollow
// centre at tiny sizes.
GlyphBitmap TofuBitmap(int pixelSize) {
  GlyphBitmap box;
  box.width = std::max(3, pixelSize / 2);
  box.height = std::max(4, pixelSize * 7 / 10);
  box.left = std::max(1, pixelSize / 16);
  box.top = box.height;
  const int stroke = std::max(1, pixelSize / 16);
  box.coverage.assign(static_cast<size_t>(box.width) * box.height, 0);
  for (int y = 0; y < box.height; ++y)
    for (int x = 0; x < box.width; ++x) {
      const bool edge = x < stroke || y < stroke || x >= box.width - stroke || y >= box.height - stroke;
      if (edge) box.coverage[y * box.width + x] = 255;
    }
  return box;
}

int SoftRadius(int pixelSize) { return std::max(1, pixelSize / 14); }
}  // namespace

// 17 gives 18, and 300 gives 256; NaN and infinities give 8.
int GlyphAtlas::PixelSizeBucket(float pixels) {
  if (!std::isfinite(pixels)) return kBuckets.front();
  for (int bucket : kBuckets)
    if (pixels <= bucket) return bucket;
  return kBuckets.back();
}

const AtlasGlyph& GlyphAtlas::Glyph(const FontFace& face, int glyph, int pixelSize, bool soft) {
  const Key key{face.id(), glyph, pixelSize, soft};
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
  return Store(key, face.Rasterize(glyph, face.EmScale(static_cast<float>(pixelSize))), soft);
}

const AtlasGlyph& GlyphAtlas::Tofu(int pixelSize, bool soft) {
  // Glyph index -1 marks the box, so all faces share one per size and softness.
  const Key key{0, -1, pixelSize, soft};
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
  return Store(key, TofuBitmap(pixelSize), soft);
}

const AtlasGlyph& GlyphAtlas::Store(const Key& key, const GlyphBitmap& sharp, bool soft) {
  ++_rasterizations;
  AtlasGlyph& entry = _glyphs[key];
  // The entry is already in the map with page -1, so a space is not rasterised again.
  if (sharp.width <= 0 || sharp.height <= 0) return entry;
  const GlyphBitmap bitmap = soft ? Soften(sharp, SoftRadius(key.pixelSize)) : sharp;
  // The limit is 1022 pixels. With the page's one pixel gap that still fits an empty page, so the
  // second Allocate below cannot fail for lack of room.
  if (bitmap.width > kPageSize - 2 || bitmap.height > kPageSize - 2) return entry;
  int x = 0, y = 0;
  if (_pages.empty() || !_pages.back()->Allocate(bitmap.width, bitmap.height, x, y)) {
    _pages.push_back(std::make_unique<GlyphAtlasPage>(kPageSize));
    _pages.back()->Allocate(bitmap.width, bitmap.height, x, y);
  }
  _pages.back()->Write(x, y, bitmap.width, bitmap.height, bitmap.coverage.data());
  const float size = kPageSize;
  entry.page = static_cast<int>(_pages.size()) - 1;
  entry.uv = {x / size, y / size, bitmap.width / size, bitmap.height / size};
  // Top is measured up from the baseline, so a glyph 20 high with top 18 has its bottom edge at
  // -2.
  entry.box = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top - bitmap.height),
               static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  return entry;
}

void GlyphAtlas::Flush() {
  for (auto& page : _pages) page->Flush();
}

}  // namespace holm::ui
