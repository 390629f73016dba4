// Buttons, toggles and their groups, sliders, and the geometry of images.
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace holm::ui::test {

namespace {
// Clicks, drags and frames are fed to real widgets, and the tests compare their state, listener
// calls and generated meshes with hand-computed results. The fixture owns the event system and a
// list of text entries that its toggles append to, so a test can check which listeners ran and in
// what order. That list is cleared between steps of a test. The image tests need no pointer; they
// read the mesh after each property change and measure it with the area sum here, which treats
// both windings alike and would count overlapping triangles twice.
float MeshArea(const UiMesh& mesh) {
  float area = 0;
  const auto& v = mesh.vertices();
  const auto& i = mesh.indices();
  // Adding to k instead of subtracting from the unsigned size keeps an empty index list from
  // wrapping around; such a mesh has area 0.
  for (size_t k = 0; k + 2 < i.size(); k += 3) {
    const Vec2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
    // Half the cross product of two edges. A right triangle with legs of 100 gives 10000 * 0.5 =
    // 5000.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}
}  // namespace

class Widgets : public UiTest {
 protected:
  // Toggles made at x = 0, 100 and 200 cover x 0..50, 100..150 and 200..250 at y 100..150, so the
  // gaps keep a click from reaching two of them.
  Toggle* MakeToggle(const std::string& name, ToggleGroup* group, float x) {
    Image* box = Picture(name, {x, 100}, {50, 50});
    Image* mark = Picture(name + "Mark", {0, 0}, {50, 50}, &box->transform());
    // The mark covers its box completely, so it has to let the pointer through to the object that
    // carries the Toggle.
    mark->raycastTarget = false;
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->graphic = mark;
    toggle->SetGroup(group);
    // The name is captured by value because the parameter is gone by the time the listener runs.
    // The listener is added after SetGroup, so the list holds only changes made after joining.
    toggle->onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
    return toggle;
  }
  // Press and release use the same pointer id and pixel with no frame between them, so what a test
  // sees next comes from the event handling alone.
  void Click(Vec2 pixel) {
    events.InjectPointerDown(1, pixel);
    events.InjectPointerUp(1, pixel);
  }

  EventSystem events;
  std::vector<std::string> changes;
};

TEST_F(Widgets, ToggleGroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
  auto* group = canvasObject->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", group, 0);
  Toggle* b = MakeToggle("B", group, 100);
  Toggle* c = MakeToggle("C", group, 200);
  engine.Frame(1 / 60.f);  // the group starts: the first toggle comes on
  EXPECT_TRUE(a->isOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"A on"}));
  changes.clear();

  // The middle of B, which spans 100..150 on both axes.
  Click({125, 125});
  // The order matters: the old toggle reports off before the new one reports on.
  EXPECT_EQ(changes, (std::vector<std::string>{"A off", "B on"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));
  // The mark shows the state through its alpha, and no frame has run since the click, so the
  // change is immediate.
  EXPECT_FLOAT_EQ(a->graphic->tint().a, 0);
  EXPECT_FLOAT_EQ(b->graphic->tint().a, 1);
  changes.clear();

  Click({125, 125});  // the one that is on stays on
  EXPECT_TRUE(b->isOn());
  EXPECT_TRUE(changes.empty());

  // Silent switching still obeys the group: B goes off to make room for C, and neither of them
  // tells its listeners.
  c->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(b->isOn());

  // With the flag set, a click on the toggle that is on may leave the group empty; the same click
  // on B was refused above.
  group->allowSwitchOff = true;
  Click({225, 125});
  EXPECT_EQ(changes, (std::vector<std::string>{"C off"}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Widgets, SliderClampsRoundsAndFollowsThePointer) {
  // The track spans x 100..500 and y 100..120, which turns a pointer x into a share of the range
  // as (x - 100) / 400.
  GameObject* track = Rectangle("Slider", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 20}});
  GameObject* fill = Rectangle("Fill", &track->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  track->AddComponent<Image>();
  auto* slider = track->AddComponent<Slider>();
  slider->fillRect = fill->GetComponent<RectTransform>();
  std::vector<float> heard;
  slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  // The rows share one slider and run in order. The NaN row expects 7.5 because the row before
  // left that value and NaN must not replace it. In 0.5..1.5 the only whole number is 1, so
  // clamping 1.6 to 1.5 and then rounding up to 2 would leave the range.
  const Case cases[] = {
      {0, 1, false, 1.5f, 1},
      {0, 1, false, -3, 0},
      {0, 10, true, 3.4f, 3},
      {0, 10, true, 3.6f, 4},
      {0.5f, 1.5f, true, 1.6f, 1},
      {5, 10, false, 7.5f, 7.5f},
      {5, 10, false, std::nanf(""), 7.5f},
      {5, 10, false, 1, 5},
  };
  for (const Case& c : cases) {
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
  }
  // The last row left 5 in 5..10, the very start of the range, so the fill has no width.
  EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->anchorMax().x, 0);

  heard.clear();
  slider->SetValue(5);  // unchanged: nobody is told
  EXPECT_TRUE(heard.empty());

  // The value 5 lies outside the new range, so changing the limits can move it; the record is
  // cleared afterwards to hold only what the pointer causes.
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  heard.clear();
  events.InjectPointerDown(1, {400, 110});  // three quarters along the track
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  // (900 - 100) / 400 = 2, which is clamped to 1.
  events.InjectPointerMove(1, {900, 110});  // past the end
  events.InjectPointerUp(1, {900, 110});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->anchorMax().x, 1);
  // One call for the press and one for the drag; releasing at the same place adds none.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_NEAR(heard[0], 0.75f, 1e-4f);
}

TEST_F(Widgets, ButtonTintsWhilePressedAndListenersCanBeRemoved) {
  Image* face = Picture("Button", {0, 0}, {100, 100});
  auto* button = face->gameObject().AddComponent<Button>();
  // Without a fade the tint reaches its target in the single frame run before each check.
  button->colors.fadeDuration = 0;
  int first = 0, second = 0;
  const int id = button->onClick.AddListener([&] { ++first; });
  button->onClick.AddListener([&] { ++second; });

  events.InjectPointerDown(1, {50, 50});
  engine.Frame(1 / 60.f);
  EXPECT_EQ(face->tint(), button->colors.pressedColor);
  events.InjectPointerUp(1, {50, 50});
  engine.Frame(1 / 60.f);
  EXPECT_EQ(face->tint(), button->colors.normalColor);
  // The sum alone would also accept 2 + 0; the separate counts after the next click rule that out.
  EXPECT_EQ(first + second, 2);

  // Removal goes by the id that AddListener returned, and the other listener has to keep its
  // place.
  button->onClick.RemoveListener(id);
  Click({50, 50});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);

  button->SetInteractable(false);
  engine.Frame(1 / 60.f);
  EXPECT_EQ(face->tint(), button->colors.disabledColor);
}

TEST_F(Widgets, FilledImagesCoverTheirShareOfTheRectangle) {
  Image* gauge = Picture("Gauge", {0, 0}, {100, 100});
  gauge->SetType(ImageType::Filled);
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount, area;
  };
  // Each area is amount * 100 * 100. The radial amounts are multiples of an eighth on purpose: on
  // a square, each 45 degree wedge from an edge's middle is a triangle of 50 * 50 / 2 = 1250,
  // while other angles do not cover area in proportion.
  const Case cases[] = {
      {FillMethod::Radial360, 0, true, 0.25f, 2500},   {FillMethod::Radial360, 0, true, 0.125f, 1250},
      {FillMethod::Radial360, 2, false, 0.625f, 6250}, {FillMethod::Radial360, 1, true, 1, 10000},
      {FillMethod::Radial360, 3, true, 0, 0},          {FillMethod::Horizontal, 0, true, 0.3f, 3000},
      {FillMethod::Vertical, 1, true, 0.5f, 5000},
  };
  for (const Case& c : cases) {
    gauge->SetFillMethod(c.method);
    gauge->SetFillOrigin(c.origin);
    gauge->SetFillClockwise(c.clockwise);
    gauge->SetFillAmount(c.amount);
    EXPECT_NEAR(MeshArea(gauge->mesh()), c.area, 1.f) << static_cast<int>(c.method) << " " << c.amount;
  }
  // A horizontal fill from the right keeps the right part of the picture.
  gauge->SetFillMethod(FillMethod::Horizontal);
  gauge->SetFillOrigin(static_cast<int>(OriginHorizontal::Right));
  gauge->SetFillAmount(0.25f);
  // The minima start far above real coordinates, so a mesh without vertices fails the checks
  // below.
  float lowestX = 1e9f, lowestU = 1e9f;
  for (const UiVertex& v : gauge->mesh().vertices()) {
    lowestX = std::min(lowestX, v.position.x);
    lowestU = std::min(lowestU, v.uv.x);
  }
  EXPECT_NEAR(lowestX, 75, 1e-3f);  // the pivot is the lower left: local x runs 0..100
  EXPECT_NEAR(lowestU, 0.75f, 1e-5f);
}

TEST_F(Widgets, SlicedImagesKeepTheirCornersAndShrinkThemWhenTooSmall) {
  auto texture = std::make_shared<Texture>(holm::Image(40, 40, Vec4(1)));
  auto sprite = Sprite::Create(texture, "panel");
  sprite->border = Vec4(10);
  Image* panel = Picture("Panel", {0, 0}, {200, 100});
  panel->SetSprite(sprite);
  panel->SetType(ImageType::Sliced);
  // Finds the quad nearest the lower left by the smallest x + y. Vertices k and k + 2 are opposite
  // corners of a quad. The mesh is read anew on each call, so the result follows later size
  // changes.
  const auto corner = [&] {
    Rect lowerLeft{};
    float smallest = 1e9f;
    const auto& v = panel->mesh().vertices();
    for (size_t k = 0; k + 3 < v.size(); k += 4) {
      const Rect r = Rect::MinMax(v[k].position, v[k + 2].position);
      if (r.x + r.y < smallest) {
        smallest = r.x + r.y;
        lowerLeft = r;
      }
    }
    return lowerLeft;
  };
  // Three columns by three rows of quads, four vertices each.
  EXPECT_EQ(panel->mesh().vertices().size(), 9u * 4);
  EXPECT_EQ(corner(), (Rect{0, 0, 10, 10}));
  EXPECT_NEAR(MeshArea(panel->mesh()), 200 * 100, 1e-2f);

  panel->rectTransform()->SetSizeDelta({10, 100});
  // Two borders of 10 need 20 units but only 10 are there, so they shrink by 10 / 20 and each
  // corner becomes 5 wide.
  EXPECT_EQ(corner().width, 5);
  panel->SetFillCenter(false);
  panel->rectTransform()->SetSizeDelta({200, 100});
  // The hole is the size less both borders: 200 - 20 = 180 by 100 - 20 = 80, leaving a frame of
  // 20000 - 14400 = 5600.
  EXPECT_NEAR(MeshArea(panel->mesh()), 200 * 100 - 180 * 80, 1e-2f);
}

}  // namespace holm::ui::test
