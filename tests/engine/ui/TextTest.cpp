// Colour runs, UTF-8, font fallback across scripts, and the placing of text in its rectangle.
#include <functional>

#include "LanguageLines.h"
#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace holm::ui::test {

namespace {
const Vec4 kRed(1, 0, 0, 1);
const Vec4 kGreen(0, 1, 0, 1);
}  // namespace

// Parse returns the runs in printing order, and a run written with {} is text outside any accepted
// tag. Closing an inner tag goes back to the outer colour, so in the nested case "c" is red again
// after the green "b". A tag that is unclosed, unknown or malformed stays in the text and does not
// stop a good tag after it. Alpha is read from a fourth pair of digits: 80 hex is 128, so 128 /
// 255.
TEST(RichTextRuns, ColourTagsMakeRunsAndEverythingElsePrintsAsWritten) {
  struct Case {
    const char* text;
    std::vector<RichTextRun> runs;
  };
  const Case cases[] = {
      {"a<color=#ff0000>b</color>c", {{"a", {}}, {"b", kRed}, {"c", {}}}},
      {"<color=#00ff0080>x</color>", {{"x", Vec4(0, 1, 0, 128 / 255.f)}}},
      {"<color=#ff0000>a<color=#00ff00>b</color>c</color>", {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
      {"<color=#ff0000>unclosed", {{"<color=#ff0000>unclosed", {}}}},
      {"stray</color> end", {{"stray</color> end", {}}}},
      {"<b>bold</b>", {{"<b>bold</b>", {}}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", {}}}},
      {"<color=#ff0000 <color=#00ff00>x</color>", {{"<color=#ff0000 ", {}}, {"x", kGreen}}},
      {"<color=#ff0000>a</color></color>", {{"a", kRed}, {"</color>", {}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text), c.runs) << c.text;
}

// A sequence that starts well and is cut short gives one replacement character, and decoding goes
// on at the byte that broke it: E2 82 x gives R then x. Bytes that can never start or continue a
// valid sequence count singly. C0 AF is an overlong form and gives two, ED A0 80 would be the
// surrogate D800 and gives three, and F4 90 80 80 would be 0x110000, past the last code point, and
// gives four.
TEST(Utf8Decoding, EveryBadSequenceBecomesReplacementCharacters) {
  constexpr char32_t R = Utf8::kReplacement;
  struct Case {
    const char* bytes;
    std::u32string expected;
  };
  const Case cases[] = {
      {"h\xC3\xA9", U"h\u00E9"},
      {"\xE2\x82\xAC\xF0\x9F\x9A\x97", U"\u20AC\U0001F697"},
      {"\xC3", {R}},
      {"\xE2\x82x", {R, U'x'}},
      {"\xC0\xAF", {R, R}},
      {"\xED\xA0\x80", {R, R, R}},
      {"\xF4\x90\x80\x80", {R, R, R, R}},
      {"\x80z", {R, U'z'}},
      {"\xFF", {R}},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << c.bytes;
}

class TextLayoutTest : public UiTest {
 protected:
  Text* MakeText(const std::string& content, Vec2 size, int fontSize = 20) {
    RectLayout layout;
    layout.sizeDelta = size;
    auto* text = Rectangle("Text", nullptr, layout)->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetText(content);
    return text;
  }
  // A glyph without a face is one that no font could supply; the comparison adds 1 for each of
  // them.
  static int Tofu(const TextLayoutResult& layout) {
    int boxes = 0;
    for (const LaidGlyph& g : layout.glyphs) boxes += g.ref.face == nullptr;
    return boxes;
  }
};

TEST_F(TextLayoutTest, EveryLanguageFindsRealGlyphsInAFittingFont) {
  for (const LanguageLine& line : kLanguageLines) {
    Text* text = MakeText(line.text, {1200, 60}, 28);
    text->SetLanguage(line.language);
    const TextLayoutResult& layout = text->layout();
    // No boxes, a single line and more than eight glyphs together rule out a layout that passes by
    // being empty or cut.
    EXPECT_EQ(Tofu(layout), 0) << line.language;
    EXPECT_EQ(layout.lineCount, 1) << line.language;
    EXPECT_GT(layout.glyphs.size(), 8u) << line.language;
  }
  FontChain& fonts = FontLibrary::Get().Chain("", true, "");
  const std::pair<char32_t, const char*> scripts[] = {
      {U'\u0E01', "Thai"}, {U'\u0915', "Devanagari"}, {U'\uAC00', "CJK"}, {U'\u4E2D', "CJK"}};
  // Hangul and Han are both expected from a family with CJK in its name, hence the two entries
  // with the same text.
  for (const auto& [codePoint, family] : scripts) {
    const GlyphRef ref = fonts.Find(codePoint);
    // The face is dereferenced on the next line, so a null one has to end the test here.
    ASSERT_TRUE(ref.face) << family;
    EXPECT_NE(ref.face->name().find(family), std::string::npos) << ref.face->name();
  }
}

TEST_F(TextLayoutTest, LinesWrapAlignAndTruncate) {
  Text* text = MakeText("alpha beta gamma delta", {130, 200}, 20);
  text->SetAlignment(TextAnchor::UpperRight);
  // The checks on wrapped all come before the next setter; afterwards layout() is called again to
  // see the new settings.
  const TextLayoutResult& wrapped = text->layout();
  EXPECT_GE(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.extent.x, 130.f);
  const float right = text->rectTransform()->rect().xMax();
  // The last glyph of the first line ends near the right edge.
  float firstLineEnd = -1e9f;
  // Glyphs of the first line share the pen height of the very first glyph. The slack of 20 below
  // equals the font size and leaves room for the last glyph's own width, since the pen marks a
  // position and not the glyph's right edge.
  for (const LaidGlyph& g : wrapped.glyphs)
    if (g.pen.y == wrapped.glyphs.front().pen.y) firstLineEnd = std::max(firstLineEnd, g.pen.x);
  EXPECT_GT(firstLineEnd, right - 20);

  // With horizontal overflow the width of 130 no longer breaks the line, so all four words stay on
  // one.
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(text->layout().lineCount, 1);

  text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  // At a height of 30 one line of size 20 fits and a second does not, so the wrapped text is cut
  // to one line until vertical overflow is allowed below.
  text->rectTransform()->SetSizeDelta({130, 30});
  EXPECT_EQ(text->layout().lineCount, 1);  // the lines below do not fit
  text->SetVerticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_GE(text->layout().lineCount, 2);

  // A word longer than the line breaks inside itself rather than running out.
  Text* word = MakeText("Supercalifragilistic", {60, 200}, 20);
  EXPECT_GE(word->layout().lineCount, 2);
  EXPECT_LE(word->layout().extent.x, 60.f);
}

TEST_F(TextLayoutTest, BestFitChoosesTheLargestSizeThatFits) {
  Text* text = MakeText("Leave this stage and return to the lobby?", {300, 60}, 40);
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(8);
  text->SetResizeTextMaxSize(60);
  const TextLayoutResult& fitted = text->layout();
  // A result under the maximum of 60 shows that the text was really shrunk, so the two extent
  // checks that follow are not met by chance.
  EXPECT_LT(fitted.fontSize, 60);
  EXPECT_LE(fitted.extent.y, 60.f + 0.01f);
  EXPECT_LE(fitted.extent.x, 300.f + 0.01f);
  // One size up does not fit.
  text->SetResizeTextForBestFit(false);
  // The size found is read before layout() runs again. If best fit chose 25, for instance, the
  // text is now laid out at 26.
  text->SetFontSize(static_cast<int>(fitted.fontSize) + 1);
  // Without vertical overflow the lines that do not fit would be dropped, and the extent could
  // stay within 60 even though the size is too large.
  text->SetVerticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_GT(text->layout().extent.y, 60.f);
}

TEST_F(TextLayoutTest, BadInputStillShowsSomething) {
  // Unknown tags print; broken UTF-8 shows the replacement character from a real font.
  Text* tags = MakeText("<b>x</b>", {400, 60});
  // Three characters of opening tag, the x and four of closing tag make eight glyphs.
  EXPECT_EQ(tags->layout().glyphs.size(), 8u);
  Text* plain = MakeText("<color=#ff0000>x</color>", {400, 60});
  plain->SetSupportRichText(false);
  // Every character prints, though "ff" may join into one glyph.
  EXPECT_EQ(plain->layout().glyphs.back().cluster, 23u);
  // The string has 15 + 1 + 8 = 24 characters, so the last cluster is 23, and one joined pair
  // still leaves 23 glyphs.
  EXPECT_GE(plain->layout().glyphs.size(), 23u);
  // The literal is split because a hex escape takes in as many hex digits as follow, and b is one
  // of them.
  Text* broken = MakeText(
      "a\xFF"
      "b",
      {400, 60});
  // The three glyphs are a, the replacement character and b; index 1 is read next, so the count
  // must hold first.
  ASSERT_EQ(broken->layout().glyphs.size(), 3u);
  EXPECT_TRUE(broken->layout().glyphs[1].ref.face);

  // A character no font has is a box, not nothing.
  Text* unknown = MakeText("\xF4\x8F\xBF\xBD", {400, 60});
  // These bytes are valid UTF-8 for U+10FFFD, so the decoder passes the character on and the fonts
  // are what fail to supply it.
  EXPECT_EQ(Tofu(unknown->layout()), 1);
  EXPECT_FALSE(unknown->mesh().empty());

  // A font that is not installed is reported once and the default fonts draw instead.
  LogCapture log;
  // Two separate Text objects ask for the same family, which shows that the report is made once
  // per name and not once per object.
  for (int i = 0; i < 2; ++i) {
    Text* styled = MakeText("Hello", {400, 60});
    styled->SetFont("No Such Family Holm");
    EXPECT_EQ(Tofu(styled->layout()), 0);
  }
  EXPECT_EQ(log.Count("No Such Family Holm"), 1);
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedOnceAndShadowsDrawUnderTheText) {
  Text* text = MakeText("<color=#ff0000>Stop</color> here", {400, 60}, 24);
  text->SetShadow(true);
  const UiMesh& mesh = text->mesh();
  const size_t glyphs = text->layout().glyphs.size();
  // Each glyph has four vertices in the shadow and four in the text. With n glyphs, vertices 0 to
  // 4n - 1 are shadow and the text starts at 4n, which the indexing below relies on.
  ASSERT_EQ(mesh.vertices().size(), glyphs * 4 * 2);
  // Shadows come first, dark; then the text with its runs' colours.
  EXPECT_EQ(Vec3(mesh.vertices().front().color), Vec3(0));
  EXPECT_EQ(mesh.vertices()[glyphs * 4].color, kRed);
  EXPECT_EQ(mesh.vertices().back().color, Vec4(1));

  const long long before = FontLibrary::Get().atlas().rasterizations();
  // The same letters at the same size, in another order and without the red, need no new bitmaps:
  // neither colour nor position makes a glyph a different one in the atlas.
  text->SetText("here Stop");
  text->mesh();
  MakeText("Stop here", {400, 60}, 24)->SetShadow(true);
  // The second text must be in the draw list before the loop asks each graphic for its mesh, or
  // its glyphs would not be counted.
  canvas->Rebuild();
  for (const DrawEntry& e : canvas->drawList()) e.graphic->mesh();
  EXPECT_EQ(FontLibrary::Get().atlas().rasterizations(), before);
}

TEST_F(TextLayoutTest, AScaledParentOrABiggerScreenRasterisesTheTextAtItsNewSize) {
  GameObject* holder = Rectangle("Holder", nullptr);
  RectLayout layout;
  layout.sizeDelta = {200, 60};
  auto* text = Rectangle("Text", &holder->transform(), layout)->AddComponent<Text>();
  text->SetFontSize(23);
  // The font library and its atlas are shared between tests, so the counts of exactly one below
  // need a character and size that have not been rasterised before.
  text->SetText("\u02AC");
  GlyphAtlas& atlas = FontLibrary::Get().atlas();
  // The counter is read before the change. Rebuild then brings the canvas up to date and mesh()
  // asks for the glyph at its current size, so the difference is what this one change cost.
  const auto rasterisedBy = [&](const std::function<void()>& change) {
    const long long before = atlas.rasterizations();
    change();
    canvas->Rebuild();
    text->mesh();
    return atlas.rasterizations() - before;
  };
  EXPECT_EQ(rasterisedBy([] {}), 1);
  EXPECT_EQ(rasterisedBy([] {}), 0);
  EXPECT_EQ(rasterisedBy([&] { holder->transform().SetLocalScale(Vec3(2.5f)); }), 1);
  EXPECT_EQ(rasterisedBy([&] { Screen::SetSize(3840, 2160); }), 1);
  // The screen is still the larger one. If it enlarges text by s, the sizes so far were 1, 2.5 and
  // 2.5s times the first, and this one is s, which the atlas has not seen.
  EXPECT_EQ(rasterisedBy([&] { holder->transform().SetLocalScale(Vec3(1)); }), 1);
}

TEST(GlyphAtlasPages, AFullPageIsFollowedByANewOneAndGlyphsKeepTheirPlace) {
  // An atlas of its own starts with no glyphs, so the count of 40 further down is exact whatever
  // other tests have drawn.
  GlyphAtlas atlas;
  FontChain& fonts = FontLibrary::Get().Chain("", false, "ja");
  std::vector<const AtlasGlyph*> glyphs;
  // Large kanji: some fifteen fill a page.
  for (char32_t c = 0x4E00; c < 0x4E00 + 40; ++c) {
    const GlyphRef ref = fonts.Find(c);
    ASSERT_TRUE(ref.face);
    // The addresses are kept while more pages are added, so a glyph must not move in memory when
    // the atlas grows.
    glyphs.push_back(&atlas.Glyph(*ref.face, ref.glyph, 256, false));
  }
  EXPECT_GE(atlas.pageCount(), 2);
  EXPECT_EQ(atlas.rasterizations(), 40);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    EXPECT_GE(glyphs[i]->page, 0);
    EXPECT_LE(glyphs[i]->uv.xMax(), 1.f);
    EXPECT_LE(glyphs[i]->uv.yMax(), 1.f);
    // No two glyphs of one page overlap.
    for (size_t k = 0; k < i; ++k) {
      // Equal places on different pages do not collide, so just pairs on the same page are
      // compared.
      if (glyphs[k]->page != glyphs[i]->page) continue;
      const Rect& a = glyphs[i]->uv;
      const Rect& b = glyphs[k]->uv;
      // Two rectangles are apart when one ends where the other begins, or earlier, on at least one
      // axis; touching edges are allowed.
      const bool apart = a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
      EXPECT_TRUE(apart) << i << " overlaps " << k;
    }
  }
  const long long made = atlas.rasterizations();
  const GlyphRef first = fonts.Find(0x4E00);
  // Asking for the first glyph after its page has filled must give the same entry at the same
  // address, with no second rasterisation.
  EXPECT_EQ(&atlas.Glyph(*first.face, first.glyph, 256, false), glyphs.front());
  EXPECT_EQ(atlas.rasterizations(), made);
}

}  // namespace holm::ui::test
