/*
 * Turns a text and a rectangle into positioned glyphs. Layout is the entry: it shapes the text
 * once into items measured in ems, settles the font size, breaks the items into lines at that size
 * and places the glyphs line by line. Because the items carry no font size, the best-fit search
 * can break the same list again for each size it tries. Lines are index ranges into that list, so
 * it must not change between breaking and placing.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace holm::ui {

namespace {
// Advance of the box drawn for a missing character, in ems.
constexpr float kTofuAdvance = 0.6f;
// Tolerance in local units when comparing with the rectangle, so float rounding does not reject a
// line or block that fits exactly.
constexpr float kFitSlack = 0.01f;
// Marks that no break point has been seen on the current line.
constexpr size_t kNone = static_cast<size_t>(-1);

bool InRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

// The main consonant block and the precomposed letters with a dot below.
bool IsDevanagariConsonant(char32_t c) { return InRange(c, 0x0915, 0x0939) || InRange(c, 0x0958, 0x095F); }

// Scripts written without spaces between words: a line may break before any of their characters.
bool BreaksAnywhere(char32_t c) {
  // Hangul syllables are not listed, so Korean text wraps at its spaces. Thai gets no dictionary
  // lookup: a break may fall inside a word.
  return InRange(c, 0x2E80, 0x2FFF) || InRange(c, 0x3000, 0x303F) || InRange(c, 0x3040, 0x31FF) ||
         InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0xF900, 0xFAFF) ||
         InRange(c, 0xFF00, 0xFFEF) || InRange(c, 0x0E01, 0x0E5B);
}

// Covers tab and newline too, so Shape deals with those two before it drops control characters.
bool IsControl(char32_t c) { return c < 0x20 || InRange(c, 0x7F, 0x9F); }
}  // namespace

// A character listed here gets no width in BreakLines, never starts a kerning pair and never
// offers a break before itself.
bool TextLayout::IsCombiningMark(char32_t c) {
  return InRange(c, 0x0300, 0x036F) || InRange(c, 0x1AB0, 0x1AFF) || InRange(c, 0x1DC0, 0x1DFF) ||
         InRange(c, 0x20D0, 0x20FF) || InRange(c, 0xFE20, 0xFE2F) ||
         // Thai vowels and tone marks above and below.
         c == 0x0E31 || InRange(c, 0x0E34, 0x0E3A) || InRange(c, 0x0E47, 0x0E4E) ||
         // Devanagari signs that take no room of their own.
         InRange(c, 0x0900, 0x0902) || c == 0x093A || c == 0x093C || InRange(c, 0x0941, 0x0948) || c == 0x094D ||
         InRange(c, 0x0951, 0x0957) || InRange(c, 0x0962, 0x0963);
}

// Both vectors must have the same length, since each move is made in both to keep a character with
// its colour. Consonant, virama, consonant, sign at 0 to 3 becomes sign, consonant, virama,
// consonant: start goes from 2 to 0 and the sign is rotated there. A sign that does not directly
// follow a consonant stays put.
void TextLayout::ReorderPreBaseSigns(std::u32string& text, std::vector<Vec4>& colors) {
  constexpr char32_t kShortI = 0x093F, kVirama = 0x094D;
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] != kShortI || !IsDevanagariConsonant(text[i - 1])) continue;
    // The sign is written after its cluster (consonants joined by viramas) but drawn before it.
    size_t start = i - 1;
    while (start >= 2 && text[start - 1] == kVirama && IsDevanagariConsonant(text[start - 2])) start -= 2;
    std::rotate(text.begin() + start, text.begin() + i, text.begin() + i + 1);
    std::rotate(colors.begin() + start, colors.begin() + i, colors.begin() + i + 1);
  }
}

// Produces one item per character kept, in drawing order. Newlines stay as items because
// BreakLines ends lines on them; other control characters except tab vanish, which also makes a
// carriage return before a newline harmless.
std::vector<TextLayout::Item> TextLayout::Shape(const TextSettings& s, FontChain& fonts) {
  std::u32string chars;
  std::vector<Vec4> colors;
  const auto add = [&](std::string_view piece, const Vec4& color) {
    Utf8::Append(chars, piece);
    // Extends the colours only over the characters just appended, whatever their number after
    // decoding.
    colors.resize(chars.size(), color);
  };
  if (s.richText) {
    for (const RichTextRun& run : RichText::Parse(s.text))
      add(run.text, run.color ? Vec4(Vec3(*run.color), run.color->a * s.color.a) : s.color);
  } else {
    add(s.text, s.color);
  }
  // Must come before the font lookup, because kerning depends on which glyphs are neighbours as
  // drawn.
  ReorderPreBaseSigns(chars, colors);

  std::vector<Item> items;
  items.reserve(chars.size());
  const FontFace* previousFace = nullptr;
  int previousGlyph = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    Item item;
    item.codePoint = chars[i];
    item.color = colors[i];
    const bool tab = chars[i] == U'\t';
    if (chars[i] == U'\n') {
      item.newline = true;
      items.push_back(item);
      // Kerning does not reach across a hard line break.
      previousFace = nullptr;
      continue;
    }
    if (IsControl(chars[i]) && !tab) continue;
    item.space = tab || chars[i] == U' ' || chars[i] == 0x3000;
    item.mark = IsCombiningMark(chars[i]);
    item.ref = fonts.Find(tab ? U' ' : chars[i]);
    if (const FontFace* face = item.ref.face) {
      const float perUnit = face->EmScale(1);
      // A tab is a fixed four spaces wide; it does not align to tab stops.
      item.advance = face->AdvanceWidth(item.ref.glyph) * perUnit * (tab ? 4.f : 1.f);
      if (face == previousFace && !item.mark) item.kerning = face->Kerning(previousGlyph, item.ref.glyph) * perUnit;
    } else {
      item.advance = kTofuAdvance;
    }
    item.breakBefore = !item.mark && BreaksAnywhere(chars[i]);
    items.push_back(item);
    // Marks are passed over here, so a base is kerned against the previous base even with an
    // accent between them.
    if (!item.mark) {
      previousFace = item.ref.face;
      previousGlyph = item.ref.glyph;
    }
  }
  return items;
}

// Greedy: fills a line until a visible character overflows, then goes back to the last break
// point. With characters 5 units wide and a width of 22, "ab cd" overflows at d (20 + 5), breaks
// after the space, and gives two lines of width 10. Empty text still gives one empty line, and a
// trailing newline adds one.
std::vector<TextLayout::Line> TextLayout::BreakLines(const std::vector<Item>& items, float fontSize, float width,
                                                     bool wrap) {
  std::vector<Line> lines;
  const size_t n = items.size();
  const auto advanceOf = [&](size_t i, size_t lineStart) {
    const Item& it = items[i];
    if (it.mark) return 0.f;
    // The first item of a line has no left neighbour, so its kerning is ignored; Place does the
    // same.
    return (it.advance + (i > lineStart ? it.kerning : 0.f)) * fontSize;
  };
  // Trailing spaces stay in the range but not in the width, so they do not shift centred or
  // right-aligned lines.
  const auto close = [&](size_t begin, size_t end) {
    Line line{begin, end, 0};
    size_t visibleEnd = end;
    while (visibleEnd > begin && items[visibleEnd - 1].space) --visibleEnd;
    for (size_t i = begin; i < visibleEnd; ++i) line.width += advanceOf(i, begin);
    lines.push_back(line);
  };

  size_t start = 0;
  while (true) {
    float x = 0;
    size_t lastBreak = kNone;
    size_t i = start;
    for (; i < n && !items[i].newline; ++i) {
      const Item& it = items[i];
      // Recorded before the overflow test, so a character that overflows can itself be the one
      // that starts the next line.
      if (it.breakBefore && i > start) lastBreak = i;
      const float advance = advanceOf(i, start);
      // Spaces and marks never overflow a line, and the first item is always accepted, so each
      // pass moves forward even when the width is zero.
      if (wrap && !it.space && !it.mark && i > start && x + advance > width) break;
      x += advance;
      if (it.space) lastBreak = i + 1;
    }
    if (i == n || items[i].newline) {
      close(start, i);
      if (i == n) break;
      // Only the newline is skipped: spaces after a hard break remain as indentation, while those
      // after a wrap are dropped below.
      start = i + 1;
      continue;
    }
    // Without a break point the word is wider than the line and is split where it overflowed.
    size_t end = lastBreak != kNone && lastBreak > start ? lastBreak : i;
    // A mark stays on the line of its base.
    while (end > start + 1 && end < n && items[end].mark) --end;
    close(start, end);
    start = end;
    while (start < n && items[start].space) ++start;
  }
  return lines;
}

// Only the primary font sets the line metrics, so a fallback glyph does not change the spacing.
// Without a primary font the defaults of Metrics apply.
TextLayout::Metrics TextLayout::MetricsOf(const FontChain& fonts) {
  Metrics m;
  if (const FontFace* face = fonts.primary()) {
    const float perUnit = face->EmScale(1);
    m = {face->ascent() * perUnit, face->descent() * perUnit, face->lineGap() * perUnit};
  }
  return m;
}

// Line spacing stretches the gaps between baselines but not the first line. With ascent 0.8,
// descent -0.2, no gap, size 20 and spacing 1.5, three lines take 20 + 2 * 30 = 80.
float TextLayout::BlockHeight(const Metrics& m, float fontSize, float lineSpacing, int lines) {
  if (lines <= 0) return 0;
  const float lineHeight = (m.ascent - m.descent + m.lineGap) * fontSize * lineSpacing;
  return (m.ascent - m.descent) * fontSize + (lines - 1) * lineHeight;
}

// Drops lines from the end but keeps at least one, even if that one is too tall.
int TextLayout::FittingLines(const Metrics& m, const TextSettings& s, float fontSize, float height, int lines) {
  if (!s.truncate) return lines;
  int shown = lines;
  while (shown > 1 && BlockHeight(m, fontSize, s.lineSpacing, shown) > height + kFitSlack) --shown;
  return shown;
}

// Widths are tested even when wrapping, because a single character wider than the rectangle still
// gets a line. The height counts the full set of lines, regardless of truncation.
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
  // Aligns the block of shown lines, not of all lines. A block of 60 in a height of 100, anchored
  // in the middle, starts 20 below the top edge.
  const float top = rect.yMax() - (rect.height - blockHeight) * VerticalFractionFromTop(s.alignment);
  const float firstBaseline = top - m.ascent * fontSize;
  out.lineCount = shown;
  out.extent = {0, blockHeight};
  for (int k = 0; k < shown; ++k) {
    const Line& line = lines[k];
    const float y = firstBaseline - k * lineHeight;
    float x = rect.x + (rect.width - line.width) * HorizontalFraction(s.alignment);
    float baseX = x, baseAdvance = 0;
    out.extent.x = std::max(out.extent.x, line.width);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Item& it = items[i];
      // Marks leave the pen where it is. A mark 4 wide over a base 10 wide at x = 100 is drawn at
      // 103.
      if (it.mark) {
        // A mark with an advance of its own is centred over its base; one without is placed by
        // the font to overhang the base already.
        const float markX = it.advance > 0 ? baseX + (baseAdvance - it.advance * fontSize) * 0.5f : x;
        out.glyphs.push_back({it.ref, {markX, y}, it.color});
        continue;
      }
      if (i > line.begin) x += it.kerning * fontSize;
      // Spaces move the pen but produce no glyph.
      if (!it.space) out.glyphs.push_back({it.ref, {x, y}, it.color});
      baseX = x;
      baseAdvance = it.advance * fontSize;
      x += baseAdvance;
    }
  }
}

TextLayoutResult TextLayout::Layout(const TextSettings& settings, const Rect& rect, FontChain& fonts) {
  TextLayoutResult result;
  const std::vector<Item> items = Shape(settings, fonts);
  const Metrics metrics = MetricsOf(fonts);
  float size = std::max(settings.fontSize, 0.f);
  if (settings.bestFit) {
    // Forces 1 <= low <= high, so a maximum below the minimum acts as the minimum.
    int low = std::max(1, settings.minSize), high = std::max(low, settings.maxSize);
    int best = low;
    // Binary search for the largest whole size that fits, taking it that smaller sizes fit too.
    // For 10 to 40 it tries 25, then 33 if that fits or 17 if not. If nothing fits, the minimum is
    // used.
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
