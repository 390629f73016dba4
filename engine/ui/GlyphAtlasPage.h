#pragma once
// One texture of the glyph atlas: white pixels whose alpha is the glyph coverage, packed in shelves
// (rows as tall as their tallest glyph), written straight into the texture's pixels. New glyphs reach
// the GPU when the page is flushed.
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace holm::ui {

class GlyphAtlasPage {
 public:
  explicit GlyphAtlasPage(int size);

  int size() const { return _size; }
  // Room for a width × height block; false when the page is full. x, y from the bottom left.
  bool Allocate(int width, int height, int& x, int& y);
  // Coverage rows top first, written with the block's top row at y + height - 1.
  void Write(int x, int y, int width, int height, const uint8_t* coverage);
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  // Hands new pixels to the texture.
  void Flush();

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  int _size;
  std::shared_ptr<Texture> _texture;
  std::vector<Shelf> _shelves;
  int _top = 0;
  bool _dirty = false;
};

}  // namespace holm::ui
