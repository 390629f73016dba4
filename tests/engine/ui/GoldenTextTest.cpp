// One line in each of the sixteen languages, a Thai sentence wrapped at its word boundaries and
// Han characters in their Japanese, simplified and traditional forms, drawn by real GLES on an offscreen surface and
// compared with tests/engine/ui/golden/sixteen_languages.png (HOLM_UPDATE_GOLDEN=1 rewrites it).
#include <cstdlib>
#include <filesystem>

#include "LanguageLines.h"
#include "UiFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace holm::ui::test {

namespace {
// The layout below just fits: the rows end at 8 + 16 * 44 = 712, the last blocks at 796, and the
// rightmost column at 952.
constexpr int kWidth = 960;
constexpr int kHeight = 800;
constexpr int kChannelTolerance = 24;
// For 960 by 800 pixels this allows 7680 to differ.
constexpr double kMaxDifferingShare = 0.01;

double DifferingShare(const holm::Image& a, const holm::Image& b) {
  // Images of different size count as wholly different, which also keeps the loops inside both.
  if (a.width() != b.width() || a.height() != b.height()) return 1;
  long long differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      for (int c = 0; c < 3; ++c)
        if (std::abs(a.At(x, y)[c] - b.At(x, y)[c]) > kChannelTolerance) {
          // One channel beyond the tolerance is enough, and the break counts the pixel once. Alpha
          // is not compared.
          ++differing;
          break;
        }
  return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}
}  // namespace

class GoldenText : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    system = RenderSystem::CreateOffscreen(kWidth, kHeight);
    // The skip leaves SetUp and the test body does not run, but TearDown still does, hence its
    // check for a null system.
    if (!system) GTEST_SKIP() << "no offscreen OpenGL ES 3 context here; skipped";
    Screen::SetSize(kWidth, kHeight);
    // Makes the layout numbers below count in pixels of the surface.
    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
    system->AddOverlay(&overlay);
    engine.AddSystem(system.get());
  }
  void TearDown() override {
    if (system) {
      // The engine and the render system hold plain pointers, so both are detached before the
      // members die.
      engine.RemoveSystem(system.get());
      system->RemoveOverlay(&overlay);
    }
    UiTest::TearDown();
  }

  std::unique_ptr<RenderSystem> system;
  UiRenderer overlay;
};

TEST_F(GoldenText, SixteenLanguagesShowRealGlyphs) {
  GameObject* background = Rectangle("Background", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  background->AddComponent<Image>()->SetColor(Vec4(0.12f, 0.16f, 0.22f, 1));
  for (size_t i = 0; i < kLanguageLines.size(); ++i) {
    RectLayout layout;
    layout.anchorMin = {0, 1};
    layout.anchorMax = {1, 1};
    layout.pivot = {0, 1};
    // Rows go down from the top left corner: the first starts at -8, the last at -8 - 44 * 15 =
    // -668. The width of -32 is relative to the stretched anchors and leaves 16 on each side.
    layout.anchoredPosition = {16, -8 - 44.f * i};
    layout.sizeDelta = {-32, 44};
    auto* text = Rectangle(kLanguageLines[i].language, nullptr, layout)->AddComponent<Text>();
    text->SetFontSize(26);
    text->SetFontStyle(FontStyle::Bold);
    text->SetShadow(true);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetLanguage(kLanguageLines[i].language);
    text->SetText(std::string("<color=#ffc93c>") + kLanguageLines[i].language + "</color>  " + kLanguageLines[i].text);
  }
  RectLayout wrapped;
  wrapped.anchorMin = wrapped.anchorMax = wrapped.pivot = {0, 1};
  wrapped.anchoredPosition = {16, -8 - 44.f * kLanguageLines.size()};
  // Narrow enough to make the sentence wrap, and it ends at x 486, left of the Han columns.
  wrapped.sizeDelta = {470, 84};
  auto* thai = Rectangle("th-wrapped", nullptr, wrapped)->AddComponent<Text>();
  thai->SetFontSize(26);
  thai->SetLanguage("th");
  thai->SetText(kWrappedThai);
  // The same Han characters in the three languages that draw them differently.
  std::string han;
  for (const char* character : kHanWithThreeForms) han += character;
  const char* cjk[] = {"ja", "zh_CN", "zh_TW"};
  for (int i = 0; i < 3; ++i) {
    RectLayout cell;
    cell.anchorMin = cell.anchorMax = cell.pivot = {0, 1};
    // The columns start at 520, 666 and 812, each 140 wide with a gap of 6.
    cell.anchoredPosition = {520 + 146.f * i, -8 - 44.f * kLanguageLines.size()};
    cell.sizeDelta = {140, 84};
    auto* forms = Rectangle(std::string("han-") + cjk[i], nullptr, cell)->AddComponent<Text>();
    forms->SetFontSize(26);
    forms->SetLanguage(cjk[i]);
    forms->SetText(std::string("<color=#ffc93c>") + cjk[i] + "</color>\n" + han);
  }
  engine.RunFrames(2);
  holm::Image actual;
  ASSERT_TRUE(system->ReadPixels(actual));

  const std::filesystem::path golden =
      std::filesystem::path(HOLM_SOURCE_DIR) / "tests/engine/ui/golden/sixteen_languages.png";
  // Only the exact value "1" rewrites the picture. Such a run returns before the comparison, so it
  // passes whatever was drawn.
  if (const char* update = std::getenv("HOLM_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::filesystem::create_directories(golden.parent_path());
    ASSERT_TRUE(actual.WritePng(golden.string()));
    return;
  }
  const auto expected = holm::Image::ReadPng(golden.string());
  // A missing or unreadable picture fails here, before expected is dereferenced.
  ASSERT_TRUE(expected) << "no golden image at " << golden;
  const double share = DifferingShare(actual, *expected);
  if (share > kMaxDifferingShare) {
    // Goes to the build directory, so a failed run leaves the golden picture in the source tree as
    // it was.
    const std::string seen = std::string(HOLM_BINARY_DIR) + "/sixteen_languages.actual.png";
    actual.WritePng(seen);
    FAIL() << share * 100 << " % of pixels differ; this run's picture is " << seen;
  }
}

}  // namespace holm::ui::test
