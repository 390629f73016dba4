#pragma once
// The faces a text draws with, in order: each character takes the first face that has it, and one
// no face has is looked up once more across all installed fonts before it shows as a box.
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontFace.h"

namespace holm::ui {

struct GlyphRef {
  // Null when no font has the character.
  const FontFace* face = nullptr;
  int glyph = 0;
};

class FontChain {
 public:
  using LastResort = std::function<const FontFace*(char32_t)>;
  FontChain(std::vector<const FontFace*> faces, LastResort lastResort);

  GlyphRef Find(char32_t codePoint);
  // The face whose metrics set the line height; null when no font could be opened at all.
  const FontFace* primary() const { return _faces.empty() ? nullptr : _faces.front(); }
  const std::vector<const FontFace*>& faces() const { return _faces; }

 private:
  std::vector<const FontFace*> _faces;
  LastResort _lastResort;
  std::unordered_map<char32_t, GlyphRef> _found;
};

}  // namespace holm::ui
