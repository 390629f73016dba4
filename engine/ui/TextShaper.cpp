/*
 * Finds a script and a face for each character, joins neighbours that agree into runs, and
 * collects the glyphs of each run in text order. The arrays for scripts, faces and colours run
 * parallel to the text, one entry per character, and glyph clusters index the same positions. Tabs
 * are replaced before any lookup, but the original text is kept to tell them from spaces
 * afterwards.
 */
#include "engine/ui/TextShaper.h"

#include <hb.h>

namespace holm::ui {

namespace {
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Characters that belong to whatever script surrounds them.
bool IsSharedScript(uint32_t script) { return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED; }

// A tab borrows the glyph of a space, so it needs no glyph of its own in a font.
char32_t Shown(char32_t c) { return c == U'\t' ? U' ' : c; }
}  // namespace

std::vector<uint32_t> TextShaper::Scripts(const std::u32string& text) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<uint32_t> scripts(text.size(), HB_SCRIPT_COMMON);
  uint32_t current = HB_SCRIPT_COMMON;
  // Stays at the text's size when no character has a script of its own; the whole text then
  // remains common.
  size_t leading = text.size();
  for (size_t i = 0; i < text.size(); ++i) {
    const uint32_t own = hb_unicode_script(unicode, text[i]);
    if (!IsSharedScript(own) && own != HB_SCRIPT_UNKNOWN) {
      if (current == HB_SCRIPT_COMMON) leading = i;
      current = own;
    }
    // Shared and unknown characters continue the script before them, so a comma inside a Latin
    // sentence does not split its run.
    scripts[i] = current;
  }
  // Punctuation before the first letter goes with the letters after it.
  for (size_t i = 0; i < leading && leading < text.size(); ++i) scripts[i] = scripts[leading];
  return scripts;
}

std::vector<const FontFace*> TextShaper::Faces(const std::u32string& text, FontChain& fonts) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<const FontFace*> faces(text.size(), nullptr);
  const FontFace* previous = nullptr;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = Shown(text[i]);
    if (c == U'\n') {
      // A mark at the start of a line must not take its face from the line before.
      previous = nullptr;
      continue;
    }
    // Marks and joiners belong to the character before them and must be shaped with it.
    const bool follows = hb_unicode_script(unicode, c) == HB_SCRIPT_INHERITED;
    // If the previous face lacks the mark, the chain is asked, and the mark may end up in a run of
    // its own.
    faces[i] = follows && previous && previous->FindGlyph(c) ? previous : fonts.Find(c).face;
    previous = faces[i];
  }
  return faces;
}

std::vector<TextShaper::Run> TextShaper::Runs(const std::u32string& text, const std::vector<Vec4>& colors,
                                              const std::vector<uint32_t>& scripts,
                                              const std::vector<const FontFace*>& faces) {
  std::vector<Run> runs;
  for (size_t i = 0; i < text.size(); ++i) {
    // A character without a face never joins, so each gets its own box or newline. The colour and
    // space tests read i - 1, which the check for an existing run makes valid. "ab  cd" splits
    // into "ab  " and "cd".
    const bool joins = !runs.empty() && runs.back().end == i && faces[i] && runs.back().face == faces[i] &&
                       runs.back().script == scripts[i] && colors[i] == colors[i - 1] &&
                       !(IsSpace(text[i - 1]) && !IsSpace(text[i]));
    if (joins)
      runs.back().end = i + 1;
    else
      runs.push_back({i, i + 1, faces[i], scripts[i]});
  }
  return runs;
}

std::vector<ShapedGlyph> TextShaper::Shape(const std::u32string& text, const std::vector<Vec4>& colors,
                                           FontChain& fonts) {
  std::u32string shown(text);
  for (char32_t& c : shown) c = Shown(c);
  const std::vector<uint32_t> scripts = Scripts(shown);
  const std::vector<const FontFace*> faces = Faces(shown, fonts);

  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(text.size());
  for (const Run& run : Runs(shown, colors, scripts, faces)) {
    if (!run.face) {
      const uint32_t at = static_cast<uint32_t>(run.begin);
      glyphs.push_back({GlyphRef{}, at, text[at] == U'\n' ? 0.f : kTofuAdvance, Vec2(0)});
      continue;
    }
    const std::u32string_view part = std::u32string_view(shown).substr(run.begin, run.end - run.begin);
    for (ShapedGlyph glyph : fonts.ShapeRun(*run.face, part, run.script)) {
      // ShapeRun counts clusters from the start of the part: cluster 2 in a run beginning at 5 is
      // character 7.
      glyph.cluster += static_cast<uint32_t>(run.begin);
      // Must follow the shift above, since it looks the character up in the whole text.
      if (text[glyph.cluster] == U'\t') glyph.advance *= 4;
      glyphs.push_back(glyph);
    }
  }
  return glyphs;
}

}  // namespace holm::ui
