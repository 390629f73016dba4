#pragma once
// Places the glyphs of a shaped text in its rectangle: colour runs, line breaks (hard, and where
// the line-breaking rules allow one when wrapping; inside a word only when it is wider than the
// line, and never inside a cluster), alignment, line spacing, truncation of lines that do not fit,
// and the best-fitting font size.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/FontChain.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace holm::ui {

struct TextSettings {
  std::string text;
  bool richText = true;
  float fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = true;
  float lineSpacing = 1;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  Vec4 color{1};
};

struct LaidGlyph {
  // face null: no font has the character; a box is drawn.
  GlyphRef ref;
  // Where the glyph is drawn from on the baseline, local units.
  Vec2 pen{0};
  Vec4 color{1};
  // The character its cluster starts at, counted in the text without rich-text tags.
  uint32_t cluster = 0;
  // The line it is on, the first is 0.
  int line = 0;
};

struct TextLayoutResult {
  std::vector<LaidGlyph> glyphs;
  float fontSize = 0;
  int lineCount = 0;
  // Widest line and height of the block of lines, local units.
  Vec2 extent{0};
};

class TextLayout {
 public:
  static TextLayoutResult Layout(const TextSettings& settings, const Rect& rect, FontChain& fonts);

 private:
  struct Item {
    GlyphRef ref;
    uint32_t cluster = 0;
    Vec4 color{1};
    float advance = 0;  // ems
    Vec2 offset{0};     // ems
    bool clusterStart = false;
    bool space = false;
    bool newline = false;
    bool breakBefore = false;  // a line may start here when wrapping
  };
  struct Line {
    size_t begin = 0, end = 0;
    float width = 0;
  };
  struct Metrics {
    float ascent = 0.8f, descent = -0.2f, lineGap = 0;  // ems
  };

  static std::vector<Item> Shape(const TextSettings& settings, FontChain& fonts);
  static void Characters(const TextSettings& settings, std::u32string& chars, std::vector<Vec4>& colors);
  static size_t WrapEnd(const std::vector<Item>& items, size_t start, size_t overflow, size_t lastBreak);
  static std::vector<Line> BreakLines(const std::vector<Item>& items, float fontSize, float width, bool wrap);
  static Metrics MetricsOf(const FontChain& fonts);
  static float BlockHeight(const Metrics& m, float fontSize, float lineSpacing, int lines);
  static int FittingLines(const Metrics& m, const TextSettings& s, float fontSize, float height, int lines);
  static bool Fits(const std::vector<Item>& items, const Metrics& m, const TextSettings& s, float size,
                   const Rect& rect);
  static void Place(const std::vector<Item>& items, const std::vector<Line>& lines, const Metrics& m,
                    const TextSettings& s, float fontSize, const Rect& rect, TextLayoutResult& out);
};

}  // namespace holm::ui
