// Rectangles from anchors, pivots and offsets; the canvas on screens of several shapes; grids.
#include "UiFixture.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "engine/ui/GridLayoutGroup.h"

namespace holm::ui::test {

namespace {
// The expected corners are in canvas units, for the fixture's 1280x720 canvas with its origin at
// the lower left.
struct LayoutCase {
  const char* name;
  RectLayout layout;
  Vec2 min, max;
};

void ExpectNear(const Vec2& actual, const Vec2& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}
}  // namespace

using Layout = UiTest;

// A rectangle's size is the span between its anchors plus sizeDelta, and its pivot sits at the
// anchors' reference point plus anchoredPosition.
TEST_F(Layout, RectanglesFollowAnchorsPivotsAndSizes) {
  // In "wide band" the width is 1280 - 100 = 1180 around x = 640, giving 50 to 1230; pivot y = 0
  // puts the lower edge on the anchor line at 360. In "stretched, moved" the size is 1260x680 and
  // the lower left pivot lies at (5, -5), so the upper right corner is (1265, 675).
  const LayoutCase cases[] = {
      {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, {540, 310}, {740, 410}},
      {"stretched", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {0, 0}, {1280, 720}},
      {"stretched inset", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {10, 20}, {1270, 700}},
      {"stretched, moved", {{0, 0}, {1, 1}, {0, 0}, {5, -5}, {-20, -40}}, {5, -5}, {1265, 675}},
      {"lower left", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {10, 20}, {110, 70}},
      {"upper right", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}}, {1170, 610}, {1270, 710}},
      {"wide band", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {-100, 80}}, {50, 360}, {1230, 440}},
      {"pivot upper left", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}}, {640, 260}, {740, 360}},
  };
  for (const LayoutCase& c : cases) {
    auto* rt = Rectangle(c.name, nullptr, c.layout)->GetComponent<RectTransform>();
    ExpectNear(Min(*rt), c.min, c.name);
    ExpectNear(Max(*rt), c.max, c.name);
    // The Transform is placed at the pivot, in canvas units.
    ExpectNear(Vec2(rt->transform().position()), c.min + (c.max - c.min) * c.layout.pivot, c.name);
  }
}

// Three levels deep, so that a change at the top has to pass through a stretched child to reach
// the grandchild. No Rebuild is called: the corners must be right as soon as they are read.
TEST_F(Layout, NestedRectanglesFollowTheirParentWhenItChanges) {
  GameObject* panel = Rectangle("Panel", nullptr, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}});
  auto* inner = Rectangle("Inner", &panel->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}})
                    ->GetComponent<RectTransform>();
  auto* corner = Rectangle("Corner", &inner->transform(), {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {20, 10}})
                     ->GetComponent<RectTransform>();
  // The panel covers (10, 20) to (110, 70), and a sizeDelta of -10 with a centred pivot takes 5
  // units off each side.
  ExpectNear(Min(*inner), {15, 25}, "inner");
  ExpectNear(Max(*inner), {105, 65}, "inner");
  // The pivot (1, 0) lies on inner's lower right corner (105, 25), and the width of 20 reaches
  // left to 85.
  ExpectNear(Min(*corner), {85, 25}, "corner");

  // The panel now ends at (210, 100). Its lower left corner stays, since anchors and pivot are all
  // there.
  panel->GetComponent<RectTransform>()->SetSizeDelta({200, 80});
  ExpectNear(Max(*inner), {205, 95}, "inner after the panel grew");
  ExpectNear(Min(*corner), {185, 25}, "corner after the panel grew");
}

TEST_F(Layout, EdgeOffsetsAndDirectMovesKeepTheirMeaning) {
  // The pivot is off centre so that a mix-up between offsets and anchoredPosition would show. The
  // two offsets here amount to a sizeDelta of (-40, -60) and an anchoredPosition of (0, -25).
  auto* rt =
      Rectangle("Inset", nullptr, {{0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0}})->GetComponent<RectTransform>();
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  ExpectNear(Min(*rt), {10, 20}, "offset min");
  ExpectNear(Max(*rt), {1250, 680}, "offset max");
  ExpectNear(rt->offsetMin(), {10, 20}, "offset min read back");
  ExpectNear(rt->offsetMax(), {-30, -40}, "offset max read back");

  // A knob moved through its Transform (as a finger drags it) has a new anchored position.
  auto* knob = Rectangle("Knob", nullptr)->GetComponent<RectTransform>();
  knob->transform().SetPosition({700, 400, 0});
  // The knob's anchors are at the canvas centre (640, 360), so a pivot at (700, 400) is (60, 40)
  // away from them.
  ExpectNear(knob->anchoredPosition(), {60, 40}, "anchored position after a direct move");
  ExpectNear(Min(*knob), {650, 350}, "rectangle after a direct move");
}

TEST_F(Layout, TemplateOffsetsApplyUnderTheFinalPivotWhateverTheFieldOrder) {
  // The offsets stand before the anchors and the pivot in the JSON. Turned into position and size
  // under the default pivot and left so, they would give another rectangle once the pivot became
  // (1, 0).
  const auto view = Template::Parse(R"({ "name": "View", "components": [ { "type": "RectTransform",
      "offsetMin": [10, 20], "offsetMax": [-30, -40], "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [1, 0] } ] })",
                                    "UI/Test");
  ASSERT_TRUE(view);
  GameObject* object = TemplateInstantiator::Instantiate(*view, &canvasObject->transform());
  ASSERT_TRUE(object);
  const auto* rt = object->GetComponent<RectTransform>();
  ExpectNear(Min(*rt), {10, 20}, "template offset min");
  ExpectNear(Max(*rt), {1250, 680}, "template offset max");
}

// The widened field is the reference resolution expected for the screen, and worldMin and worldMax
// are the canvas edges in design coordinates.
struct ScreenCase {
  const char* name;
  int width, height;
  Vec2 widened;
  float scale;
  Vec2 worldMin, worldMax;
};

TEST_F(Layout, WidenedCanvasKeepsTheDesignAreaCentredOnEveryScreen) {
  // The 1280x720 design area always fits, and the canvas grows along one axis only. On 2340x1080
  // the height stays 720 and the width becomes 720 * 2340 / 1080 = 1560; the 280 extra units are
  // split, so x runs from -140 to 1420. On 1024x768 the width stays and the height becomes 960,
  // 120 extra units above and below.
  const ScreenCase cases[] = {
      {"16:9", 1920, 1080, {1280, 720}, 1.5f, {0, 0}, {1280, 720}},
      {"19.5:9", 2340, 1080, {1560, 720}, 1.5f, {-140, 0}, {1420, 720}},
      {"4:3", 1024, 768, {1280, 960}, 0.8f, {0, -120}, {1280, 840}},
  };
  // Anchored to the canvas corner, not to the design area's, so it has to move out to worldMin on
  // the wider and taller screens.
  auto* lowerLeft =
      Rectangle("LowerLeft", nullptr, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10}})->GetComponent<RectTransform>();
  for (const ScreenCase& c : cases) {
    Screen::SetSize(c.width, c.height);
    const Vec2 widened = CanvasScaler::WidenedResolution({1280, 720}, Vec2(c.width, c.height));
    ExpectNear(widened, c.widened, c.name);
    scaler->referenceResolution = widened;
    // The new screen size and reference resolution are both set before this, so that one rebuild
    // takes them in together.
    canvas->Rebuild();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.name;
    ExpectNear(canvas->worldRect().min(), c.worldMin, c.name);
    ExpectNear(canvas->worldRect().max(), c.worldMax, c.name);
    ExpectNear(Min(*lowerLeft), c.worldMin, c.name);
    ExpectNear(canvas->ScreenToCanvasPoint(Vec2(c.width, c.height) * 0.5f), {640, 360}, c.name);
    ExpectNear(canvas->ScreenToCanvasPoint({0, 0}), c.worldMin, c.name);

    // The steering wheel's touch maths: (pixel - half screen) scaled by canvas width over screen width,
    // minus (wheel position - (640, 360)), is zero for a touch right on the wheel's centre.
    const Vec2 wheel(200, 150);
    // On 2340x1080 the wheel at (200, 150) is pixel (510, 225). Less half the screen that is
    // (-660, -315), and times 1560 / 2340 it is (-440, -210), the same as the wheel less (640,
    // 360).
    const Vec2 touch = canvas->CanvasToScreenPoint(wheel);
    const Vec2 relative = (touch - Vec2(c.width, c.height) * 0.5f) * (canvas->size() / Vec2(c.width, c.height)) -
                          (wheel - Vec2(640, 360));
    ExpectNear(relative, {0, 0}, c.name);
  }
}

TEST_F(Layout, GridPlacesCellsFromItsStartCornerWithPaddingAndAlignment) {
  GameObject* grid = Rectangle("Grid", nullptr, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 300}});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = {100, 50};
  layout->spacing = {10, 5};
  // The first value is the left padding and the third the top one.
  layout->padding = {20, 0, 10, 0};
  layout->constraint = GridConstraint::FixedColumnCount;
  layout->constraintCount = 3;
  // Five cells in three columns leave the second row one short, and cell 3 begins it.
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i)
    cells.push_back(Rectangle("Cell" + std::to_string(i), &grid->transform())->GetComponent<RectTransform>());

  canvas->Rebuild();
  // Three columns from the upper left: padding 20 left, 10 top; the grid is 300 units tall.
  ExpectNear(Min(*cells[0]), {20, 240}, "first cell");
  // Each column is 100 + 10 units on, so the third starts at 20 + 2 * 110 = 240; each row is 50 +
  // 5 lower, so the second has its lower edge at 240 - 55 = 185.
  ExpectNear(Min(*cells[2]), {240, 240}, "third cell");
  ExpectNear(Min(*cells[3]), {20, 185}, "fourth cell, second row");

  layout->startCorner = GridCorner::LowerRight;
  layout->childAlignment = TextAnchor::LowerRight;
  canvas->Rebuild();
  // Two rows of three, 105 units tall, pushed to the lower right of the free space.
  ExpectNear(Max(*cells[0]), {400, 50}, "first cell from the lower right");
  // Rows now stack upwards from the start corner: 50 + 5 + 50 = 105.
  ExpectNear(Max(*cells[3]), {400, 105}, "fourth cell, the row above");
}

}  // namespace holm::ui::test
