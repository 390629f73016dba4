/*
 * Searches the faces in order, then the last resort, and caches the answer per character.
 */
#include "engine/ui/FontChain.h"

namespace holm::ui {

FontChain::FontChain(std::vector<const FontFace*> faces, LastResort lastResort)
    : _faces(std::move(faces)), _lastResort(std::move(lastResort)) {}

GlyphRef FontChain::Find(char32_t codePoint) {
  if (auto it = _found.find(codePoint); it != _found.end()) return it->second;
  GlyphRef ref;
  for (const FontFace* face : _faces)
    if (const int glyph = face->FindGlyph(codePoint)) {
      ref = {face, glyph};
      break;
    }
  if (!ref.face && _lastResort)
    if (const FontFace* face = _lastResort(codePoint)) ref = {face, face->FindGlyph(codePoint)};
  // Glyph 0 means missing, so a last-resort face without the character is dropped.
  if (ref.face && ref.glyph == 0) ref = {};
  // Misses are cached too, so the costly search is not repeated.
  _found.emplace(codePoint, ref);
  return ref;
}

}  // namespace holm::ui
