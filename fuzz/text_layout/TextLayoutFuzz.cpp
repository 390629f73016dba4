// Any bytes as a text to shape and lay out, in a few languages, widths and sizes: nothing may
// crash or loop, every glyph points at a character of the text, and glyphs come line by line in
// the order of the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "fuzz/FreshDataHome.h"

using namespace holm;
using namespace holm::ui;

namespace {
// Made before the first input and kept for the whole run.
const holm::fuzz::FreshDataHome dataHome;

void Check(const TextLayoutResult& layout, size_t characters) {
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    const LaidGlyph& glyph = layout.glyphs[i];
    if (glyph.cluster >= characters || glyph.line >= layout.lineCount) std::abort();
    if (i > 0 && (glyph.line < layout.glyphs[i - 1].line || glyph.cluster < layout.glyphs[i - 1].cluster)) std::abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (Log::SetConsoleLevel(spdlog::level::off), true);
  (void)quiet;
  if (size < 2) return 0;
  TextSettings settings;
  settings.text.assign(reinterpret_cast<const char*>(data) + 2, size - 2);
  settings.richText = data[0] & 1;
  settings.bestFit = data[0] & 2;
  settings.truncate = data[0] & 4;
  settings.fontSize = static_cast<float>(data[1] % 64);
  const float width = static_cast<float>(data[0] >> 3) * 8;
  // An upper bound on the characters the layout sees: tags are taken out, never added.
  const size_t characters = Utf8::Decode(settings.text).size();
  for (const char* language : {"th", "hi", "zh_TW", "en"}) {
    const TextLayoutResult layout =
        TextLayout::Layout(settings, Rect{0, 0, width, 60}, FontLibrary::Get().Chain("", data[1] & 64, language));
    Check(layout, characters);
  }
  return 0;
}
