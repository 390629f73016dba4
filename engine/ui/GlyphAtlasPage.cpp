#include "engine/ui/GlyphAtlasPage.h"

namespace holm::ui {

namespace {
// Empty pixels between glyphs, so linear filtering never picks up a neighbour.
constexpr int kGap = 1;
}  // namespace

GlyphAtlasPage::GlyphAtlasPage(int size)
    : _size(size), _texture(std::make_shared<Texture>(holm::Image(size, size, Vec4(1, 1, 1, 0)))) {
  _texture->wrap = TextureWrap::Clamp;
}

bool GlyphAtlasPage::Allocate(int width, int height, int& x, int& y) {
  const int w = width + kGap, h = height + kGap;
  if (w > _size || h > _size) return false;
  // The lowest shelf that fits without wasting more than half its height.
  for (Shelf& shelf : _shelves) {
    if (h <= shelf.height && h * 2 >= shelf.height && shelf.used + w <= _size) {
      x = shelf.used;
      y = shelf.y;
      shelf.used += w;
      return true;
    }
  }
  if (_top + h > _size) return false;
  _shelves.push_back({_top, h, w});
  x = 0;
  y = _top;
  _top += h;
  return true;
}

void GlyphAtlasPage::Write(int x, int y, int width, int height, const uint8_t* coverage) {
  holm::Image& pixels = _texture->EditImage();
  for (int row = 0; row < height; ++row) {
    // Image rows run top first; atlas y runs up from the bottom.
    const int imageRow = _size - 1 - (y + height - 1 - row);
    uint8_t* out = pixels.At(x, imageRow);
    const uint8_t* in = coverage + static_cast<size_t>(row) * width;
    for (int column = 0; column < width; ++column) out[column * 4 + 3] = in[column];
  }
  _dirty = true;
}

void GlyphAtlasPage::Flush() {
  if (!_dirty) return;
  _texture->MarkChanged();
  _dirty = false;
}

}  // namespace holm::ui
