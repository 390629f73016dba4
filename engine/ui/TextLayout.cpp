/*
 * Shapes the text once into items measured in ems, breaks those into lines at a font size, and
 * places the lines in the rectangle. Since the items do not depend on the size, best fit tries
 * several sizes by breaking lines again without shaping again. Lines are ranges of item indices,
 * so the item list must stay unchanged until the glyphs are placed. Nothing is kept between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/LineBreaker.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextShaper.h"
#include "engine/ui/Utf8.h"

namespace holm::ui {

namespace {
// Local units by which a line or block may exceed its rectangle and still fit, so that float
// rounding in the sums does not cost a line or a size.
constexpr float kFitSlack = 0.01f;
// No break seen yet on this line.
constexpr size_t kNone = static_cast<size_t>(-1);

bool InRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

bool IsControl(char32_t c) { return c < 0x20 || InRange(c, 0x7F, 0x9F); }

// A no-break space is not listed, so it counts towards a line's width even at the end.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
}  // namespace

void TextLayout::Characters(const TextSettings& s, std::u32string& chars, std::vector<Vec4>& colors) {
  std::u32string decoded;
  std::vector<Vec4> decodedColors;
  const auto add = [&](std::string_view piece, const Vec4& color) {
    Utf8::Append(decoded, piece);
    // Only the characters just appended take this colour; resize leaves the earlier ones as they
    // are.
    decodedColors.resize(decoded.size(), color);
  };
  if (s.richText) {
    // A run's own colour replaces the text's, but its alpha is multiplied: 0.5 in a text of alpha
    // 0.5 gives 0.25, so fading the text fades its runs too.
    for (const RichTextRun& run : RichText::Parse(s.text))
      add(run.text, run.color ? Vec4(Vec3(*run.color), run.color->a * s.color.a) : s.color);
  } else {
    add(s.text, s.color);
  }
  chars.reserve(decoded.size());
  colors.reserve(decoded.size());
  for (size_t i = 0; i < decoded.size(); ++i) {
    const char32_t c = decoded[i];
    // Dropped from both arrays together, so they stay parallel. "\r\n" loses its "\r" and leaves
    // one hard break.
    if (IsControl(c) && c != U'\n' && c != U'\t') continue;
    chars.push_back(c);
    colors.push_back(decodedColors[i]);
  }
}

std::vector<TextLayout::Item> TextLayout::Shape(const TextSettings& s, FontChain& fonts) {
  std::u32string chars;
  std::vector<Vec4> colors;
  Characters(s, chars, colors);
  const std::vector<bool> breaks = LineBreaker::Opportunities(chars, fonts.language());
  const std::vector<ShapedGlyph> glyphs = TextShaper::Shape(chars, colors, fonts);

  std::vector<Item> items;
  items.reserve(glyphs.size());
  for (size_t k = 0; k < glyphs.size(); ++k) {
    const ShapedGlyph& g = glyphs[k];
    Item item;
    item.ref = g.ref;
    item.cluster = g.cluster;
    item.color = colors[g.cluster];
    item.advance = g.advance;
    item.offset = g.offset;
    item.clusterStart = k == 0 || glyphs[k - 1].cluster != g.cluster;
    item.space = IsSpace(chars[g.cluster]);
    item.newline = chars[g.cluster] == U'\n';
    // Only the first glyph of a cluster can carry a break, so wrapping cannot part a base from its
    // marks.
    item.breakBefore = item.clusterStart && breaks[g.cluster];
    items.push_back(item);
  }
  return items;
}

// `overflow` is the item that ran over and lies after `start`, so the result does too and the
// caller moves forward each time.
size_t TextLayout::WrapEnd(const std::vector<Item>& items, size_t start, size_t overflow, size_t lastBreak) {
  if (lastBreak != kNone && lastBreak > start) return lastBreak;
  // A word wider than the line breaks inside itself, but between clusters only: back to the start
  // of the cluster that ran over, or past it when that cluster alone is wider than the line.
  size_t end = overflow;
  while (end > start && !items[end].clusterStart) --end;
  if (end > start) return end;
  end = overflow + 1;
  while (end < items.size() && !items[end].clusterStart) ++end;
  return end;
}

// At size 10 and width 25 with advances of 0.5, "ab cd ef" reaches 25 after "d"; the next space is
// let past the edge, "e" runs over, and the break before it closes the first line with width 25.
std::vector<TextLayout::Line> TextLayout::BreakLines(const std::vector<Item>& items, float fontSize, float width,
                                                     bool wrap) {
  std::vector<Line> lines;
  const size_t n = items.size();
  // Trailing spaces stay in the line's range but not in its width, so centred and right-aligned
  // lines are set by what is visible.
  const auto close = [&](size_t begin, size_t end) {
    Line line{begin, end, 0};
    size_t visibleEnd = end;
    while (visibleEnd > begin && items[visibleEnd - 1].space) --visibleEnd;
    for (size_t i = begin; i < visibleEnd; ++i) line.width += items[i].advance * fontSize;
    lines.push_back(line);
  };

  size_t start = 0;
  // An empty text still yields one empty line, and so does what follows a final newline: "a\n"
  // gives two lines.
  while (true) {
    float x = 0;
    size_t lastBreak = kNone;
    size_t i = start;
    for (; i < n && !items[i].newline; ++i) {
      const Item& it = items[i];
      // Noted before the width check, so a break directly before the item that runs over can be
      // used.
      if (it.breakBefore && i > start) lastBreak = i;
      const float advance = it.advance * fontSize;
      // The first item is taken whatever its width, or a very narrow rectangle would never use up
      // the text.
      if (wrap && !it.space && i > start && x + advance > width) break;
      x += advance;
    }
    if (i == n || items[i].newline) {
      close(start, i);
      if (i == n) break;
      start = i + 1;
      continue;
    }
    const size_t end = WrapEnd(items, start, i, lastBreak);
    close(start, end);
    // Spaces at the head of a wrapped line are skipped; those after a hard newline stay as
    // indentation.
    start = end;
    while (start < n && items[start].space) ++start;
  }
  return lines;
}

TextLayout::Metrics TextLayout::MetricsOf(const FontChain& fonts) {
  Metrics m;
  if (const FontFace* face = fonts.primary()) {
    const float perUnit = face->EmScale(1);
    m = {face->ascent() * perUnit, face->descent() * perUnit, face->lineGap() * perUnit};
  }
  // Without a primary face the defaults stand, so boxes still get a line one em high.
  return m;
}

// Line spacing and gap apply between lines only. With ascent 0.8, descent -0.2 and no gap, three
// lines at size 20 and spacing 1.5 take 20 + 2 * 30 = 80.
float TextLayout::BlockHeight(const Metrics& m, float fontSize, float lineSpacing, int lines) {
  if (lines <= 0) return 0;
  const float lineHeight = (m.ascent - m.descent + m.lineGap) * fontSize * lineSpacing;
  return (m.ascent - m.descent) * fontSize + (lines - 1) * lineHeight;
}

// Truncation keeps at least the first line, however low the rectangle.
int TextLayout::FittingLines(const Metrics& m, const TextSettings& s, float fontSize, float height, int lines) {
  if (!s.truncate) return lines;
  int shown = lines;
  while (shown > 1 && BlockHeight(m, fontSize, s.lineSpacing, shown) > height + kFitSlack) --shown;
  return shown;
}

// Widths are checked as well, because a line can still be too wide with wrapping off or when one
// cluster exceeds the rectangle.
bool TextLayout::Fits(const std::vector<Item>& items, const Metrics& m, const TextSettings& s, float size,
                      const Rect& rect) {
  const std::vector<Line> lines = BreakLines(items, size, rect.width, s.wrap);
  for (const Line& line : lines)
    if (line.width > rect.width + kFitSlack) return false;
  return BlockHeight(m, size, s.lineSpacing, static_cast<int>(lines.size())) <= rect.height + kFitSlack;
}

void TextLayout::Place(const std::vector<Item>& items, const std::vector<Line>& lines, const Metrics& m,
                       const TextSettings& s, float fontSize, const Rect& rect, TextLayoutResult& out) {
  const int shown = FittingLines(m, s, fontSize, rect.height, static_cast<int>(lines.size()));
  const float lineHeight = (m.ascent - m.descent + m.lineGap) * fontSize * s.lineSpacing;
  const float blockHeight = BlockHeight(m, fontSize, s.lineSpacing, shown);
  // y grows upwards. A block of 40 in a height of 100 starts 30 below the top when in the middle;
  // a block that is too high sticks out equally at both ends.
  const float top = rect.yMax() - (rect.height - blockHeight) * VerticalFractionFromTop(s.alignment);
  const float firstBaseline = top - m.ascent * fontSize;
  out.lineCount = shown;
  out.extent = {0, blockHeight};
  for (int k = 0; k < shown; ++k) {
    const Line& line = lines[k];
    const float y = firstBaseline - k * lineHeight;
    float x = rect.x + (rect.width - line.width) * HorizontalFraction(s.alignment);
    out.extent.x = std::max(out.extent.x, line.width);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Item& it = items[i];
      // Spaces move the pen but yield no glyph.
      if (!it.space)
        out.glyphs.push_back(
            {it.ref, {x + it.offset.x * fontSize, y + it.offset.y * fontSize}, it.color, it.cluster, k});
      x += it.advance * fontSize;
    }
  }
}

TextLayoutResult TextLayout::Layout(const TextSettings& settings, const Rect& rect, FontChain& fonts) {
  TextLayoutResult result;
  const std::vector<Item> items = Shape(settings, fonts);
  const Metrics metrics = MetricsOf(fonts);
  float size = std::max(settings.fontSize, 0.f);
  if (settings.bestFit) {
    int low = std::max(1, settings.minSize), high = std::max(low, settings.maxSize);
    // Used as it is when no size fits, so the text then shows at the smallest size and may
    // overflow or be truncated.
    int best = low;
    // Halves the range, taking it that sizes below a fitting one fit too. From 10 to 40 it tries
    // 25; if that fits, 33 is next, otherwise 17.
    while (low <= high) {
      const int middle = (low + high) / 2;
      if (Fits(items, metrics, settings, static_cast<float>(middle), rect)) {
        best = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    size = static_cast<float>(best);
  }
  result.fontSize = size;
  Place(items, BreakLines(items, size, rect.width, settings.wrap), metrics, settings, size, rect, result);
  return result;
}

}  // namespace holm::ui
