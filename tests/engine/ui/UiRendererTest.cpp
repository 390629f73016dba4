// The overlay's batches: which graphics share one, what is left out, and that a renderer which
// keeps last frame's batches draws exactly what a new one draws after any change to the canvases.
#include <cstring>
#include <functional>
#include <sstream>

#include "UiFixture.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace holm::ui::test {

namespace {

// Vertices, indices and projection are held by value, so a frame can still be compared after
// another has been drawn. The texture is just a pointer, compared for identity, so its sprite must
// outlive the frame.
struct DrawnBatch {
  const Texture* texture = nullptr;
  Mat4 projection{1};
  std::vector<DynamicVertex> vertices;
  std::vector<uint32_t> indices;
};

// Keeps a copy of every overlay batch it is handed.
class RecordingRenderer : public NullRenderer {
 public:
  // The batch points at arrays that belong to the caller, so their contents are copied during the
  // call.
  void DrawDynamic(const DynamicBatch& batch) override {
    NullRenderer::DrawDynamic(batch);
    drawn.push_back({batch.material->texture.get(),
                     *batch.viewProjection,
                     {batch.vertices, batch.vertices + batch.vertexCount},
                     {batch.indices, batch.indices + batch.indexCount}});
  }
  std::vector<DrawnBatch> drawn;
};

// The recording renderer lives for one frame while the overlay is passed in, so whatever is kept
// from frame to frame is kept in the overlay. The returned batches are copies and stay valid after
// both are gone.
std::vector<DrawnBatch> Draw(UiRenderer& overlay) {
  RecordingRenderer renderer;
  renderer.BeginFrame(Screen::width(), Screen::height());
  overlay.RenderOverlay(renderer, Screen::width(), Screen::height());
  renderer.EndFrame();
  return renderer.drawn;
}

// Components are compared exactly, without tolerance; a NaN would count as a difference because it
// does not equal itself.
bool SameVertex(const DynamicVertex& a, const DynamicVertex& b) {
  return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

// Empty when both frames hand over the same batches, bit for bit.
std::string Difference(const std::vector<DrawnBatch>& kept, const std::vector<DrawnBatch>& fresh) {
  std::ostringstream out;
  if (kept.size() != fresh.size()) out << kept.size() << " batches instead of " << fresh.size() << "; ";
  // A difference in count is already noted, so the loop goes through the batches both frames have
  // and stays within both vectors.
  for (size_t b = 0; b < std::min(kept.size(), fresh.size()); ++b) {
    const DrawnBatch &k = kept[b], &f = fresh[b];
    if (k.texture != f.texture) out << "batch " << b << " has another texture; ";
    if (k.projection != f.projection) out << "batch " << b << " has another projection; ";
    if (k.indices != f.indices) out << "batch " << b << " has other indices; ";
    // The sizes are compared first because this form of std::equal reads as many vertices from the
    // second range as the first one has.
    if (k.vertices.size() != f.vertices.size() ||
        !std::equal(k.vertices.begin(), k.vertices.end(), f.vertices.begin(), SameVertex))
      out << "batch " << b << " has other vertices; ";
  }
  return out.str();
}

// A plain rectangle has six indices, so it counts as two triangles.
size_t Triangles(const std::vector<DrawnBatch>& frame) {
  size_t triangles = 0;
  for (const DrawnBatch& batch : frame) triangles += batch.indices.size() / 3;
  return triangles;
}

// Each call makes a new texture, so two solid sprites cannot share a batch even if their colours
// are equal. The qualified name picks the pixel image; plain Image means the UI component here.
std::shared_ptr<Sprite> Solid(const Vec4& colour) {
  return Sprite::Create(std::make_shared<Texture>(holm::Image(8, 8, colour)));
}

}  // namespace

class Overlay : public UiTest {
 protected:
  // Without a sprite the picture draws with a texture shared by all such pictures, so these can
  // join one batch; passing red or blue forces a break.
  Image* Plain(const std::string& name, float x, std::shared_ptr<Sprite> sprite = nullptr,
               Transform* parent = nullptr) {
    Image* image = Picture(name, {x, 100}, {40, 40}, parent);
    if (sprite) image->SetSprite(std::move(sprite));
    return image;
  }

  // One renderer serves all Draw calls of a test, so a second call can reuse what the first one
  // built.
  UiRenderer overlay;
  std::shared_ptr<Sprite> red = Solid(Vec4(1, 0, 0, 1));
  std::shared_ptr<Sprite> blue = Solid(Vec4(0, 0, 1, 1));
};

TEST_F(Overlay, ConsecutiveGraphicsWithOneTextureShareABatchOnOneCanvasOnly) {
  Plain("A", 0);
  Plain("B", 50);
  Plain("C", 100, red);
  Plain("D", 150);
  GameObject* upper = GameObject::Create("Upper");
  upper->AddComponent<Canvas>()->sortingOrder = 1;
  Picture("E", {0, 0}, {10, 10}, &upper->transform());

  const std::vector<DrawnBatch> frame = Draw(overlay);
  // The four batches are A with B, then C, D and E. Elements are read by index below, so a wrong
  // count ends the test.
  ASSERT_EQ(frame.size(), 4u);
  EXPECT_EQ(frame[0].indices.size(), 12u);  // A and B
  EXPECT_EQ(frame[1].texture, red->texture.get());
  EXPECT_EQ(frame[2].indices.size(), 6u);  // D: white as A and B, but E is on another canvas
  // D and E follow each other with the same texture and are still two batches, so it is the change
  // of canvas that parts them.
  EXPECT_EQ(frame[3].texture, frame[2].texture);
  // Each batch's indices point into its own vertices.
  for (const DrawnBatch& batch : frame)
    for (uint32_t index : batch.indices) EXPECT_LT(index, batch.vertices.size());
}

TEST_F(Overlay, CanvasesDrawBySortingOrderAndAmongEqualsInTheOrderTheyWereEnabled) {
  std::vector<Canvas*> made;
  // Sorted by order, the entries at index 1 and 3 have 0, index 2 has 1, and index 0 and 4 have 2.
  // The fixture's canvas comes before them all because it also has 0 and was enabled first.
  for (int order : {2, 0, 1, 0, 2}) {
    made.push_back(GameObject::Create("Canvas")->AddComponent<Canvas>());
    made.back()->sortingOrder = order;
  }
  EXPECT_EQ(Canvas::RootCanvasesInOrder(), (std::vector<Canvas*>{canvas, made[1], made[3], made[2], made[0], made[4]}));
  // Switching a canvas off and on enables it anew, so made[0] moves behind made[4], its equal at
  // order 2, and the rest keep their places.
  made[0]->gameObject().SetActive(false);
  made[0]->gameObject().SetActive(true);
  EXPECT_EQ(Canvas::RootCanvasesInOrder(), (std::vector<Canvas*>{canvas, made[1], made[3], made[2], made[4], made[0]}));
}

TEST_F(Overlay, WhatBlendsToNothingIsNotDrawnAndDoesNotSplitABatch) {
  Plain("Left", 0);
  // Left and Right share a texture and the pictures between them are red, so drawing any one of
  // the three would split the batch. Each is hidden by another means: the colour's alpha, the
  // tint's alpha and the alpha of a group above it.
  Image* faded = Plain("Faded", 50, red);
  faded->SetColor(Vec4(1, 1, 1, 0));
  Image* unticked = Plain("Unticked", 100, red);
  unticked->SetTint(Vec4(1, 1, 1, 0));
  GameObject* hiddenGroup = Rectangle("HiddenGroup", nullptr);
  hiddenGroup->AddComponent<CanvasGroup>()->alpha = 0;
  Plain("Hidden", 150, red, &hiddenGroup->transform());
  Plain("Right", 200);

  std::vector<DrawnBatch> frame = Draw(overlay);
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(Triangles(frame), 4u);

  // Back in sight, it parts the batch again.
  faded->SetColor(Vec4(1));
  frame = Draw(overlay);
  // Left, the red picture and Right are now a batch each, with two triangles apiece; the other two
  // red pictures stay hidden.
  EXPECT_EQ(frame.size(), 3u);
  EXPECT_EQ(Triangles(frame), 6u);
}

// One long-lived renderer through a run of changes, each frame compared with a renderer that has
// never drawn before; the still frames and single moves also say how much was copied.
TEST_F(Overlay, KeptBatchesDrawWhatANewRendererDrawsAfterEveryChange) {
  Image* first = Plain("First", 0);
  Image* second = Plain("Second", 50);
  Image* gauge = Plain("Gauge", 100, red);
  gauge->SetType(ImageType::Filled);
  gauge->SetFillMethod(FillMethod::Radial360);
  GameObject* panel = Rectangle("Panel", nullptr);
  auto* group = panel->AddComponent<CanvasGroup>();
  Image* inPanel = Plain("InPanel", 150, nullptr, &panel->transform());
  GameObject* labelObject = Rectangle("Label", &panel->transform(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 40}});
  auto* label = labelObject->AddComponent<Text>();
  label->SetText("12:00");
  Image* last = Plain("Last", 200, blue, &panel->transform());
  GameObject* upper = GameObject::Create("Upper");
  auto* upperCanvas = upper->AddComponent<Canvas>();
  upperCanvas->sortingOrder = 1;
  Picture("Top", {0, 0}, {10, 10}, &upper->transform());

  // A count of copied vertices cannot be negative, so -1 marks the steps where the number is not
  // checked.
  constexpr long kAny = -1;
  struct Step {
    const char* what;
    std::function<void()> change;
    long copied;
  };
  // The steps build on each other: each starts from the scene the one before left behind. inPanel
  // and first are destroyed near the end, so a step that uses either pointer has to come before
  // its removal.
  const Step steps[] = {
      {"first frame", [] {}, kAny},
      {"nothing", [] {}, 0},
      {"a graphic moves",
       [&] {
         // Turning a picture moves its four corners and leaves texture and indices alone, so four
         // vertices are copied and the other graphics' are not.
         second->transform().SetLocalEulerAngles({0, 0, 30});
       },
       4},
      {"a graphic is tinted", [&] { first->SetTint(Vec4(0.5f, 1, 1, 1)); }, 4},
      {"a group fades", [&] { group->alpha = 0.5f; }, kAny},
      {"a text grows", [&] { label->SetText("12:00:00 longer"); }, kAny},
      {"a gauge gains corners", [&] { gauge->SetFillAmount(0.3f); }, kAny},
      {"a gauge loses corners", [&] { gauge->SetFillAmount(0.9f); }, kAny},
      {"a text shrinks", [&] { label->SetText("1"); }, kAny},
      {"a sprite changes", [&] { second->SetSprite(red); }, kAny},
      {"it changes back", [&] { second->SetSprite(nullptr); }, kAny},
      {"a graphic fades out", [&] { inPanel->SetColor(Vec4(1, 1, 1, 0)); }, kAny},
      {"and in", [&] { inPanel->SetColor(Vec4(1)); }, kAny},
      {"an object hides", [&] { labelObject->SetActive(false); }, kAny},
      {"siblings swap", [&] { last->transform().SetAsFirstSibling(); }, kAny},
      {"the canvases swap", [&] { upperCanvas->sortingOrder = -1; }, kAny},
      {"a canvas goes", [&] { upper->SetActive(false); }, kAny},
      {"an image makes way for a text",
       [&] {
         // The object is fetched first because it is reached through the image, which is gone
         // after the next line.
         GameObject& object = inPanel->gameObject();
         DestroyImmediate(inPanel);
         object.AddComponent<Text>()->SetText("in its place");
       },
       kAny},
      {"a graphic goes", [&] { DestroyImmediate(&first->gameObject()); }, kAny},
      {"the screen turns", [&] { Screen::SetSize(720, 1280); }, kAny},
      {"nothing again", [] {}, 0},
  };
  for (const Step& step : steps) {
    step.change();
    // The long-lived overlay draws first and the new one second, both from the same scene. The
    // copy count below belongs to the long-lived one, so the fresh draw does not disturb it.
    const std::vector<DrawnBatch> kept = Draw(overlay);
    UiRenderer fresh;
    EXPECT_EQ(Difference(kept, Draw(fresh)), "") << step.what;
    // Two empty frames would also match, so the frame must contain something for the comparison to
    // mean anything.
    EXPECT_FALSE(kept.empty()) << step.what;
    if (step.copied != kAny) {
      EXPECT_EQ(static_cast<long>(overlay.copiedVertexCount()), step.copied) << step.what;
    }
  }
}

}  // namespace holm::ui::test
