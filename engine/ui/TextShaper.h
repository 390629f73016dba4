#pragma once
// Turns characters into positioned glyphs: splits the text into runs of one face, one script and
// one colour (each character takes the first face of the chain that has it; marks stay with the
// face of the character they belong to when it has them) and has HarfBuzz shape each run, so conjuncts
// form, marks sit where the font puts them, and kerning and the language's glyph forms apply.
// Runs also end after spaces, which keeps them short and the shaping cache warm.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/FontChain.h"

namespace holm::ui {

class TextShaper {
 public:
  // Advance of the box drawn for a character no font has, in ems.
  static constexpr float kTofuAdvance = 0.6f;

  // Glyphs left to right; `cluster` indexes `text`. A character no font has is one faceless glyph;
  // a newline is a faceless glyph without advance; a tab is as wide as four spaces.
  static std::vector<ShapedGlyph> Shape(const std::u32string& text, const std::vector<Vec4>& colors, FontChain& fonts);

 private:
  struct Run {
    size_t begin = 0, end = 0;
    const FontFace* face = nullptr;
    uint32_t script = 0;
  };

  static std::vector<uint32_t> Scripts(const std::u32string& text);
  static std::vector<const FontFace*> Faces(const std::u32string& text, FontChain& fonts);
  static std::vector<Run> Runs(const std::u32string& text, const std::vector<Vec4>& colors,
                               const std::vector<uint32_t>& scripts, const std::vector<const FontFace*>& faces);
};

}  // namespace holm::ui
