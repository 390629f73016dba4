// A busy screen of 400 widgets and 2,000 glyphs: the layout pass and the draw submission of one
// frame, still, with a HUD's usual motion (a turning wheel, a gauge, a running timer), and with
// every label changing to another language's line each frame (all of it shaped again, from the
// shaping cache), each with how often a frame goes to the heap; and the raycast behind one pointer
// event.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/LanguageLines.h"

namespace {
// Counted so that a frame can say how often it went to the heap.
long long g_allocations = 0;
}  // namespace

// Replaces the global operator new, so allocations made by library containers and strings count
// too. A size of 0 asks for one byte, because malloc(0) may return null and that would be taken
// for a failure.
void* operator new(size_t size) {
  ++g_allocations;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both the plain and the sized delete
// must hand it to free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace holm::ui {
namespace {

// Each panel counts itself, five buttons with a label each and nine icons: 1 + 5 * 2 + 9 = 20
// widgets, so 20 panels give 400.
constexpr int kPanels = 20;
constexpr int kButtonsPerPanel = 5;
constexpr int kIconsPerPanel = 9;

// Borrowed pointers to the parts that the motions change, valid only while the built scene exists.
// A timer is also listed among the labels.
struct Screenful {
  std::vector<Transform*> turning;
  std::vector<Image*> gauges;
  std::vector<Text*> timers;
  std::vector<Text*> labels;
  int widgets = 0;
};

std::shared_ptr<Sprite> SolidSprite(const Vec4& colour) {
  auto sprite = Sprite::Create(std::make_shared<Texture>(holm::Image(32, 32, colour)));
  // A border of 8 on each side of the 32 x 32 texture leaves a 16 x 16 centre to stretch when the
  // image is sliced.
  sprite->border = Vec4(8);
  return sprite;
}

// Both anchors sit at one point, so the size is the object's own and does not depend on its
// parent's.
RectTransform* Place(GameObject* object, Vec2 anchor, Vec2 position, Vec2 size) {
  auto* rt = object->AddComponent<RectTransform>();
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return rt;
}

// Twenty panels in a 5 × 4 arrangement, each a grid of five labelled buttons and nine icons.
Screenful Build(Transform& canvas) {
  const std::shared_ptr<Sprite> sprites[] = {SolidSprite(Vec4(1)), SolidSprite(Vec4(0.2f, 0.6f, 1, 1)),
                                             SolidSprite(Vec4(1, 0.8f, 0.2f, 1)),
                                             SolidSprite(Vec4(0.2f, 0.8f, 0.4f, 1))};
  Screenful screen;
  for (int p = 0; p < kPanels; ++p) {
    GameObject* panel = GameObject::Create("Panel" + std::to_string(p), &canvas);
    // Panel centres lie 256 x 180 apart and panels are 248 x 172, which leaves gaps of 8. Panel 7
    // is column 2, row 1, so it goes to (128 + 512, 90 + 180) = (640, 270).
    Place(panel, {0, 0}, {128 + 256.f * (p % 5), 90 + 180.f * (p / 5)}, {248, 172});
    auto* face = panel->AddComponent<Image>();
    face->SetSprite(sprites[0]);
    face->SetType(ImageType::Sliced);
    face->SetColor(Vec4(0, 0, 0, 0.6f));
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {44, 40};
    grid->spacing = {4, 4};
    grid->constraint = GridConstraint::FixedColumnCount;
    // Five columns take 5 * 44 + 4 * 4 = 236 of the panel's 248 units. The 14 children fill three
    // rows, 3 * 40 + 2 * 4 = 128 units of its 172.
    grid->constraintCount = 5;
    ++screen.widgets;
    for (int b = 0; b < kButtonsPerPanel; ++b) {
      GameObject* button = GameObject::Create("Button", &panel->transform());
      Place(button, {0, 1}, {0, 0}, {44, 40});
      // Buttons cycle through sprites 1 to 3 and leave sprite 0 to the panel's face; the icons
      // below use all four.
      button->AddComponent<Image>()->SetSprite(sprites[1 + b % 3]);
      button->AddComponent<Button>();
      GameObject* label = GameObject::Create("Label", &button->transform());
      auto* rt = Place(label, {0, 0}, {0, 0}, {0, 0});
      // With the anchors pulled apart to the parent's corners and a size delta of zero, the label
      // covers its whole button.
      rt->SetAnchorMax({1, 1});
      auto* text = label->AddComponent<Text>();
      text->SetFontSize(9);
      text->SetShadow(b == 0);
      // The first label of each panel is the timer. Its text has the same length and pattern as
      // the one Animate() writes, so the glyph load stays alike when the timer runs.
      text->SetText(b == 0 ? "00:00:00 Stage 0 000" : "Stage " + std::to_string(p * 10 + b) + " Clear!!!!!!!!!");
      text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
      if (b == 0) screen.timers.push_back(text);
      screen.labels.push_back(text);
      screen.widgets += 2;
    }
    for (int i = 0; i < kIconsPerPanel; ++i) {
      GameObject* icon = GameObject::Create("Icon", &panel->transform());
      Place(icon, {0, 1}, {0, 0}, {44, 40});
      auto* image = icon->AddComponent<Image>();
      image->SetSprite(sprites[i % 4]);
      // One filled gauge and one turning icon per panel make 20 of each on the screen.
      if (i == 0) {
        image->SetType(ImageType::Filled);
        screen.gauges.push_back(image);
      }
      if (i == 1) screen.turning.push_back(&icon->transform());
      ++screen.widgets;
    }
  }
  return screen;
}

// Calls the overlay directly and not through Engine::Frame(), so the time holds only the UI's own
// work, without scene updates or other systems.
void Frame(UiRenderer& overlay, NullRenderer& renderer) {
  renderer.BeginFrame(Screen::width(), Screen::height());
  overlay.RenderOverlay(renderer, Screen::width(), Screen::height());
  renderer.EndFrame();
}

enum class Motion { Still, Hud, Languages };

// Everything follows from the frame number, so a run repeats exactly. At frame 130 the wheels
// stand at 390 degrees and the gauges at 0.3, since the fill starts again every 100 frames.
void Animate(Screenful& screen, int frame) {
  for (Transform* t : screen.turning) t->SetLocalEulerAngles({0, 0, frame * 3.f});
  for (Image* gauge : screen.gauges) gauge->SetFillAmount((frame % 100) / 100.f);
  // A timer's digits change every frame.
  const std::string digits = std::to_string(100000 + frame);
  for (Text* timer : screen.timers) timer->SetText(digits.substr(1, 2) + ":" + digits.substr(3, 2) + ":00 Stage 0 000");
}

// Label i shows line (i + frame) modulo the number of lines. Each frame therefore moves every
// label on by one line, while neighbouring labels keep showing successive lines.
void ShowLanguages(Screenful& screen, int frame) {
  for (size_t i = 0; i < screen.labels.size(); ++i) {
    const test::LanguageLine& line =
        test::kLanguageLines[(i + static_cast<size_t>(frame)) % test::kLanguageLines.size()];
    screen.labels[i]->SetLanguage(line.language);
    screen.labels[i]->SetText(line.text);
  }
}

// Counts glyphs after layout and not characters, because shaping may join several characters into
// one glyph or split one into several.
int LaidGlyphs(const Screenful& screen) {
  size_t glyphs = 0;
  for (Text* label : screen.labels) glyphs += label->layout().glyphs.size();
  return static_cast<int>(glyphs);
}

// Builds the screen, draws one frame outside the timing to fill the caches, then notes the running
// totals so that the counters report only what the timed frames added.
void RunScreen(benchmark::State& state, Motion motion) {
  Log::SetConsoleLevel(spdlog::level::warn);
  RegisterUiComponents();
  Screen::SetSize(1920, 1080);
  Engine engine;
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  Screenful screen = Build(root->transform());
  UiRenderer overlay;
  NullRenderer renderer;
  // The warm-up frame then already shapes language lines, and not the English labels from Build(),
  // which this motion replaces before they are drawn.
  if (motion == Motion::Languages) ShowLanguages(screen, 0);
  Frame(overlay, renderer);
  const long long afterFirstFrame = FontLibrary::Get().atlas().rasterizations();
  const long long shapedInFirstFrame = FontLibrary::Get().shapedRuns();

  // Read after the setup and the warm-up frame, so their allocations stay out. The strings that
  // the motion itself builds inside the loop are counted.
  const long long allocationsBefore = g_allocations;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    if (motion == Motion::Hud) Animate(screen, frame);
    if (motion == Motion::Languages) ShowLanguages(screen, frame);
    Frame(overlay, renderer);
  }
  // The divisor is at least 1, so a run without a single iteration does not divide by zero.
  state.counters["allocations_per_frame"] =
      static_cast<double>(g_allocations - allocationsBefore) / static_cast<double>(std::max(frame, 1));
  state.counters["widgets"] = screen.widgets;
  state.counters["glyphs"] = LaidGlyphs(screen);
  state.counters["runs_shaped_after_first_frame"] =
      static_cast<double>(FontLibrary::Get().shapedRuns() - shapedInFirstFrame);
  state.counters["batches"] = overlay.batchCount();
  state.counters["triangles"] = overlay.triangleCount();
  state.counters["vertices_copied_last_frame"] = static_cast<double>(overlay.copiedVertexCount());
  state.counters["rasterizations_after_first_frame"] =
      static_cast<double>(FontLibrary::Get().atlas().rasterizations() - afterFirstFrame);
  // The screen size is global, so it is put back before another benchmark runs.
  Screen::Reset();
}

// What one pointer event costs on that screen: the raycast through every canvas.
void BM_UiRaycast(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::warn);
  Screen::SetSize(1920, 1080);
  Engine engine;
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  Build(root->transform());
  EventSystem events;
  size_t hits = 0;
  for (auto _ : state) hits += events.RaycastAll({700, 500}).size();
  // Using the sum keeps the compiler from dropping raycasts whose results nobody reads.
  benchmark::DoNotOptimize(hits);
  Screen::Reset();
}

void BM_UiStillScreen(benchmark::State& state) { RunScreen(state, Motion::Still); }
void BM_UiMovingHud(benchmark::State& state) { RunScreen(state, Motion::Hud); }
void BM_UiLanguagesEveryFrame(benchmark::State& state) { RunScreen(state, Motion::Languages); }

}  // namespace
}  // namespace holm::ui

using holm::ui::BM_UiLanguagesEveryFrame;
using holm::ui::BM_UiMovingHud;
using holm::ui::BM_UiRaycast;
using holm::ui::BM_UiStillScreen;
BENCHMARK(BM_UiStillScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiMovingHud)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiLanguagesEveryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);
