#pragma once
// The faces a text draws with, in order: each character takes the first face that has it, and one
// no face has is looked up once more across all installed fonts before it shows as a box. The
// chain also keeps what HarfBuzz made of each run of text it shaped, since the same words come
// back frame after frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/FontFace.h"

struct hb_buffer_t;
struct hb_language_impl_t;

namespace holm::ui {

struct GlyphRef {
  // Null when no font has the character.
  const FontFace* face = nullptr;
  int glyph = 0;
};

struct ShapedGlyph {
  GlyphRef ref;
  // Index of the first character of the glyph's cluster.
  uint32_t cluster = 0;
  // Ems.
  float advance = 0;
  Vec2 offset{0};
};

class FontChain {
 public:
  using LastResort = std::function<const FontFace*(char32_t)>;
  // `language` is a BCP 47 tag ("zh-tw"); it picks the language's own glyph forms where a font has them.
  FontChain(std::vector<const FontFace*> faces, LastResort lastResort, const std::string& language = "");
  ~FontChain();
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  GlyphRef Find(char32_t codePoint);
  // The glyphs of one run of a single face and script, left to right, clusters counted from the
  // run's start. Valid until the next call.
  const std::vector<ShapedGlyph>& ShapeRun(const FontFace& face, std::u32string_view run, uint32_t script);

  // The face whose metrics set the line height; null when no font could be opened at all.
  const FontFace* primary() const { return _faces.empty() ? nullptr : _faces.front(); }
  const std::vector<const FontFace*>& faces() const { return _faces; }
  const std::string& language() const { return _language; }
  // Runs shaped by HarfBuzz so far (each distinct run once while it stays cached).
  long long shapedRuns() const { return _shapedRuns; }

 private:
  std::vector<const FontFace*> _faces;
  LastResort _lastResort;
  std::string _language;
  const hb_language_impl_t* _hbLanguage = nullptr;
  hb_buffer_t* _buffer = nullptr;
  std::unordered_map<char32_t, GlyphRef> _found;
  std::unordered_map<std::u32string, std::vector<ShapedGlyph>> _shaped;
  size_t _shapedCharacters = 0;
  long long _shapedRuns = 0;
};

}  // namespace holm::ui
