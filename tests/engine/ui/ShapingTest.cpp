// Shaping and line breaking of the scripts the game speaks: clusters stay whole, Thai wraps at its
// words, conjuncts and marks take the font's forms, Han characters take the language's forms, and
// the same words are not shaped twice.
#include <gtest/gtest.h>

#include <set>

#include "LanguageLines.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace holm::ui::test {

namespace {
constexpr float kFontSize = 20;

TextLayoutResult LayOut(const std::string& text, const std::string& language, float width, bool wrap = true) {
  TextSettings settings;
  settings.text = text;
  settings.richText = false;
  settings.fontSize = kFontSize;
  settings.wrap = wrap;
  settings.truncate = false;
  return TextLayout::Layout(settings, Rect{0, 0, width, 1000}, FontLibrary::Get().Chain("", false, language));
}

// The index of the character each line after the first starts at.
std::vector<uint32_t> LineStarts(const TextLayoutResult& layout) {
  std::vector<uint32_t> starts;
  for (size_t i = 1; i < layout.glyphs.size(); ++i)
    if (layout.glyphs[i].line != layout.glyphs[i - 1].line) starts.push_back(layout.glyphs[i].cluster);
  return starts;
}

// Characters that belong to the one before them and so may never begin a line.
bool ContinuesCluster(char32_t c) {
  const auto in = [c](char32_t low, char32_t high) { return c >= low && c <= high; };
  return in(0x0300, 0x036F) || in(0x0900, 0x0903) || in(0x093A, 0x094F) || in(0x0951, 0x0957) || in(0x0962, 0x0963) ||
         c == 0x0E31 || in(0x0E33, 0x0E3A) || in(0x0E47, 0x0E4E);
}

bool HasGlyph(const TextLayoutResult& layout, int glyph) {
  for (const LaidGlyph& g : layout.glyphs)
    if (g.ref.glyph == glyph) return true;
  return false;
}
}  // namespace

TEST(LineBreaking, NoLineStartsInsideACluster) {
  struct Case {
    const char* language;
    const char* text;
  };
  const Case cases[] = {
      {"hi", "क्षत्रिय निकलना चाहते हैं"},
      {"th", "ที่กำหนดก่อนหมดเวลา"},
      {"vi", "Vie\u0302\u0323t Nam"},
  };
  for (const Case& c : cases) {
    const std::u32string chars = Utf8::Decode(c.text);
    const size_t glyphs = LayOut(c.text, c.language, 10000).glyphs.size();
    // From narrower than one cluster up to a few words, every width must give whole clusters.
    for (float ems = 0.3f; ems < 8; ems += 0.35f) {
      const TextLayoutResult layout = LayOut(c.text, c.language, ems * kFontSize);
      EXPECT_EQ(layout.glyphs.size(), glyphs) << c.text << " lost glyphs at " << ems;
      for (uint32_t start : LineStarts(layout)) {
        EXPECT_FALSE(ContinuesCluster(chars[start])) << c.text << " at " << ems << " ems, char " << start;
        EXPECT_NE(chars[start - 1], U'\u094D') << c.text << " split after a virama at " << ems;
      }
    }
  }
}

TEST(LineBreaking, ANonCharacterBreaksLikeAnyUnknownCharacter) {
  for (const char* language : {"en", "th"}) {
    const TextLayoutResult layout = LayOut("\uFFFFab cd\uFFFF ef gh", language, 2 * kFontSize);
    EXPECT_EQ(layout.lineCount, 4) << language;
    EXPECT_EQ(LineStarts(layout), (std::vector<uint32_t>{4, 8, 11})) << language;
  }
}

TEST(LineBreaking, ThaiWrapsAtWordsAndHanAnywhereButBeforeClosingMarks) {
  // The words of the sentence; a line may begin only where one does.
  const std::vector<std::string> words = {"ขับ", "รถ", "ไป",  "ที่", "จุด",    "หมาย", "และ", "จอด",
                                          "รถ", "ใน", "ช่อง", "ที่", "กำหนด", "ก่อน",  "หมด", "เวลา"};
  std::set<uint32_t> wordStarts;
  uint32_t at = 0;
  for (const std::string& word : words) {
    wordStarts.insert(at);
    at += static_cast<uint32_t>(Utf8::Decode(word).size());
  }
  ASSERT_EQ(at, Utf8::Decode(kWrappedThai).size());
  int wrappedWidths = 0;
  for (float ems = 3; ems < 16; ems += 0.5f) {
    const TextLayoutResult layout = LayOut(kWrappedThai, "th", ems * kFontSize);
    wrappedWidths += layout.lineCount > 1;
    for (uint32_t start : LineStarts(layout)) EXPECT_TRUE(wordStarts.count(start)) << start << " at " << ems;
    EXPECT_LE(layout.extent.x, ems * kFontSize + 0.01f);
  }
  EXPECT_GT(wrappedWidths, 10);

  const std::u32string han = Utf8::Decode("确定要退出游戏吗？");
  for (float ems = 2.5f; ems < 9; ems += 1) {
    const TextLayoutResult layout = LayOut("确定要退出游戏吗？", "zh_CN", ems * kFontSize);
    EXPECT_GT(layout.lineCount, 1) << ems;
    for (uint32_t start : LineStarts(layout)) EXPECT_NE(han[start], U'？') << ems;
  }
}

TEST(Shaping, ConjunctsMarksAndReorderedSignsTakeTheFontsForms) {
  FontChain& fonts = FontLibrary::Get().Chain("", false, "hi");
  // A virama between consonants joins them instead of showing.
  const int virama = fonts.Find(U'\u094D').glyph;
  for (const char* word : {"क्या", "क्ष", "निकलना चाहते"}) EXPECT_FALSE(HasGlyph(LayOut(word, "hi", 400), virama)) << word;

  // The short-i sign is typed after its consonant and drawn before it, as one cluster.
  const TextLayoutResult ki = LayOut("कि", "hi", 400);
  ASSERT_EQ(ki.glyphs.size(), 2u);
  EXPECT_NE(ki.glyphs[0].ref.glyph, fonts.Find(U'क').glyph);
  EXPECT_EQ(ki.glyphs[1].ref.glyph, fonts.Find(U'क').glyph);
  EXPECT_LT(ki.glyphs[0].pen.x, ki.glyphs[1].pen.x);
  EXPECT_EQ(ki.glyphs[0].cluster, ki.glyphs[1].cluster);

  // A Thai tone mark over a vowel mark climbs above it instead of drawing on top of it.
  const TextLayoutResult plain = LayOut("ก่", "th", 400), stacked = LayOut("กี่", "th", 400);
  ASSERT_EQ(plain.glyphs.size(), 2u);
  ASSERT_EQ(stacked.glyphs.size(), 3u);
  const LaidGlyph &toneAlone = plain.glyphs[1], &toneStacked = stacked.glyphs[2];
  EXPECT_TRUE(toneStacked.pen.y > toneAlone.pen.y || toneStacked.ref.glyph != toneAlone.ref.glyph);
  // Marks take no room of their own.
  EXPECT_FLOAT_EQ(stacked.extent.x, LayOut("ก", "th", 400).extent.x);
}

TEST(Shaping, HanCharactersTakeTheFormsOfTheTextsLanguage) {
  FontLibrary& library = FontLibrary::Get();
  for (const char* han : kHanWithThreeForms) {
    std::set<int> forms;
    for (const char* language : {"ja", "zh_CN", "zh_TW"}) {
      const TextLayoutResult layout = LayOut(han, language, 400);
      ASSERT_EQ(layout.glyphs.size(), 1u);
      forms.insert(layout.glyphs[0].ref.glyph);
    }
    EXPECT_EQ(forms.size(), 3u) << han;
  }
  // A text without its own language takes the game's.
  const std::string before = library.defaultLanguage();
  library.SetDefaultLanguage("zh_TW");
  EXPECT_EQ(LayOut("骨", "", 400).glyphs[0].ref.glyph, LayOut("骨", "zh_TW", 400).glyphs[0].ref.glyph);
  library.SetDefaultLanguage("zh_CN");
  EXPECT_EQ(LayOut("骨", "", 400).glyphs[0].ref.glyph, LayOut("骨", "zh_CN", 400).glyphs[0].ref.glyph);
  library.SetDefaultLanguage(before);
}

TEST(Shaping, ACharacterTheTextsFontLacksComesFromAnotherAndTheRestStaysPut) {
  const TextLayoutResult layout = LayOut("Stage ★ 3 ก", "en", 400);
  ASSERT_EQ(layout.glyphs.size(), 8u);
  const FontFace* latin = layout.glyphs[0].ref.face;
  ASSERT_TRUE(latin);
  for (const LaidGlyph& g : layout.glyphs) EXPECT_TRUE(g.ref.face) << g.cluster;
  EXPECT_NE(layout.glyphs[5].ref.face, latin);
  EXPECT_EQ(layout.glyphs[6].ref.face, latin);
  EXPECT_NE(layout.glyphs[7].ref.face, latin);
  // Every glyph starts right of the one before: the fallback face's advances count too.
  for (size_t i = 1; i < layout.glyphs.size(); ++i) EXPECT_GT(layout.glyphs[i].pen.x, layout.glyphs[i - 1].pen.x) << i;
}

TEST(Shaping, WordsAlreadyShapedAreNotShapedAgain) {
  FontChain& fonts = FontLibrary::Get().Chain("", false, "en");
  LayOut("01:59 Stage 12 Clear", "en", 1000, false);
  const long long first = fonts.shapedRuns();
  LayOut("01:59 Stage 12 Clear", "en", 1000, false);
  EXPECT_EQ(fonts.shapedRuns(), first);
  // A running timer: only the changed word is new.
  LayOut("02:00 Stage 12 Clear", "en", 1000, false);
  EXPECT_EQ(fonts.shapedRuns(), first + 1);
}

}  // namespace holm::ui::test
