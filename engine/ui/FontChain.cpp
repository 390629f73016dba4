#include "engine/ui/FontChain.h"

#include <hb.h>

namespace holm::ui {

namespace {
// Enough for every word of a busy screen in a few languages; past it the cache starts over rather
// than growing with every changing number a HUD shows. Counted in characters, so a few very long
// runs cannot hold much more memory than many short ones.
constexpr size_t kMaxShapedCharacters = 1 << 17;
}  // namespace

FontChain::FontChain(std::vector<const FontFace*> faces, LastResort lastResort, const std::string& language)
    : _faces(std::move(faces)),
      _lastResort(std::move(lastResort)),
      _language(language),
      _hbLanguage(language.empty() ? HB_LANGUAGE_INVALID : hb_language_from_string(language.c_str(), -1)),
      _buffer(hb_buffer_create()) {}

FontChain::~FontChain() { hb_buffer_destroy(_buffer); }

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

const std::vector<ShapedGlyph>& FontChain::ShapeRun(const FontFace& face, std::u32string_view run, uint32_t script) {
  std::u32string key;
  key.reserve(run.size() + 2);
  key.push_back(static_cast<char32_t>(face.id()));
  key.push_back(static_cast<char32_t>(script));
  key.append(run);
  if (auto it = _shaped.find(key); it != _shaped.end()) return it->second;
  if (_shapedCharacters + run.size() > kMaxShapedCharacters) {
    _shaped.clear();
    _shapedCharacters = 0;
  }

  hb_buffer_clear_contents(_buffer);
  hb_buffer_add_utf32(_buffer, reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0,
                      static_cast<int>(run.size()));
  // Every language the game speaks is written left to right.
  hb_buffer_set_direction(_buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(_buffer, static_cast<hb_script_t>(script));
  hb_buffer_set_language(_buffer, _hbLanguage);
  hb_shape(face.shaper(), _buffer, nullptr, 0);
  ++_shapedRuns;

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, nullptr);
  const float perUnit = face.EmScale(1);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    const int glyph = static_cast<int>(infos[i].codepoint);
    glyphs[i].ref = glyph ? GlyphRef{&face, glyph} : GlyphRef{};
    glyphs[i].cluster = infos[i].cluster;
    glyphs[i].advance = positions[i].x_advance * perUnit;
    glyphs[i].offset = {positions[i].x_offset * perUnit, positions[i].y_offset * perUnit};
  }
  _shapedCharacters += run.size();
  return _shaped.emplace(std::move(key), std::move(glyphs)).first->second;
}

}  // namespace holm::ui
