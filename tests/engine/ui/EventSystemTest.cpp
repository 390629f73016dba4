// Pointer events: what is hit, in which order, who gets the events, and how groups change that.
#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

namespace holm::ui::test {

namespace {
// One log shared by the handlers in these tests, kept in order of arrival. The static outlives a
// single test, so Events::SetUp empties it; otherwise a test would compare its list against
// entries left by an earlier one.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// Writes "Name:Event" for every pointer event it gets, with the object under the pointer on drags.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData& e) override {
    // This is what lies under the pointer now, not the recorder's own object, and it is null over
    // empty space.
    const GameObject* over = e.pointerCurrentRaycast.object();
    Note("Drag over " + (over ? over->name : std::string("nothing")));
  }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }

 private:
  // The prefix is the object that carries the recorder, so a press on a child picture is logged
  // under its parent: hitting Accel gives "Block:Down".
  void Note(const std::string& what) { Heard().push_back(gameObject().name + ":" + what); }
};

std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
  std::vector<std::string> names;
  // Keeps the hit order, topmost first, so comparing the names checks the order too.
  for (const RaycastResult& hit : hits) names.push_back(hit.object() ? hit.object()->name : "?");
  return names;
}
}  // namespace

class Events : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Heard().clear();
  }
  // Googletest builds a new fixture for each test, so pointer ids can be reused between tests.
  // Most tests inject pointers here directly; only the frame loop test adds it to the engine.
  EventSystem events;
};

TEST_F(Events, LaterSiblingsAndHigherCanvasesAreHitFirstAndNonTargetsAreSeenThrough) {
  // Back covers 100 to 300 and Front 150 to 350 on both axes, so (200, 200) lies in both, (120,
  // 120) only in Back and (500, 500) in neither.
  Image* back = Picture("Back", {100, 100}, {200, 200});
  Image* front = Picture("Front", {150, 150}, {200, 200});
  Picture("Elsewhere", {600, 100}, {50, 50});
  EXPECT_EQ(Names(events.RaycastAll({200, 200})), (std::vector<std::string>{"Front", "Back"}));
  EXPECT_EQ(Names(events.RaycastAll({120, 120})), (std::vector<std::string>{"Back"}));
  EXPECT_TRUE(events.RaycastAll({500, 500}).empty());

  // A canvas of higher order is on top even when it was made first... and when made later with lower order, below.
  GameObject* popupObject = GameObject::Create("Popup");
  popupObject->AddComponent<Canvas>()->sortingOrder = 5;
  // Dialog covers every point probed here, so only the sorting order decides where it lands in the
  // list.
  Picture("Dialog", {0, 0}, {1280, 720}, &popupObject->transform());
  EXPECT_EQ(Names(events.RaycastAll({200, 200})), (std::vector<std::string>{"Dialog", "Front", "Back"}));
  // The popup was made last, yet -1 puts it below the pictures of the fixture's canvas.
  popupObject->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(Names(events.RaycastAll({200, 200})), (std::vector<std::string>{"Front", "Back", "Dialog"}));
  popupObject->SetActive(false);

  // Three ways out of the hit list follow: the target flag, the disabled component and the
  // inactive object. Front is restored after each of its two, so that each check sees one cause
  // alone.
  front->raycastTarget = false;
  EXPECT_EQ(Names(events.RaycastAll({200, 200})), (std::vector<std::string>{"Back"}));
  front->raycastTarget = true;
  front->SetEnabled(false);
  EXPECT_EQ(Names(events.RaycastAll({200, 200})), (std::vector<std::string>{"Back"}));
  front->SetEnabled(true);
  back->gameObject().SetActive(false);
  EXPECT_EQ(Names(events.RaycastAll({200, 200})), (std::vector<std::string>{"Front"}));
}

TEST_F(Events, RotatedRectanglesAreHitInTheirOwnShape) {
  Image* bar = Picture("Bar", {0, 0}, {400, 20});
  RectTransform* rt = bar->rectTransform();
  // Centred on a 1280 by 720 canvas, the bar spans x 440 to 840 and y 350 to 370 before the turn,
  // and x 630 to 650 and y 160 to 560 after it. So (640, 500) hits only the turned shape, and
  // (800, 360) would hit only the unturned one.
  rt->SetAnchorMin({0.5f, 0.5f});
  rt->SetAnchorMax({0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetAnchoredPosition({0, 0});
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(Names(events.RaycastAll({640, 500})), (std::vector<std::string>{"Bar"}));
  EXPECT_TRUE(events.RaycastAll({800, 360}).empty());
}

TEST_F(Events, GroupsBlockOrPassPointersAndTheirAlphaMultipliesDown) {
  GameObject* panel = Rectangle("Panel", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto* outer = panel->AddComponent<CanvasGroup>();
  outer->alpha = 0.5f;
  GameObject* inner = Rectangle("Inner", &panel->transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->alpha = 0.5f;
  Picture("Under", {0, 0}, {400, 400});
  inner->transform().SetAsLastSibling();
  // Under was made after Panel and would lie above it. Moving Panel last puts Shown on top, which
  // the front() checks below rely on.
  panel->transform().SetAsLastSibling();
  Image* shown = Picture("Shown", {0, 0}, {400, 400}, &inner->transform());

  const auto alphaOf = [&](const Graphic* g) {
    // The draw list is rebuilt first so that it carries the group values just set. A graphic with
    // no entry gives -1, which matches no expected alpha.
    canvas->Rebuild();
    for (const DrawEntry& e : canvas->drawList())
      if (e.graphic == g) return e.alpha;
    return -1.f;
  };
  // 0.5 from Panel times 0.5 from Inner. Once Inner ignores its parents, only its own 0.5 is left.
  EXPECT_FLOAT_EQ(alphaOf(shown), 0.25f);
  innerGroup->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(alphaOf(shown), 0.5f);
  innerGroup->ignoreParentGroups = false;

  // Transparent but blocking still catches the pointer; not blocking lets it through.
  outer->alpha = 0;
  EXPECT_EQ(Names(events.RaycastAll({100, 100})).front(), "Shown");
  // Set on the outer group only, yet it reaches Shown through Inner, whose own flag is untouched.
  outer->blocksRaycasts = false;
  EXPECT_EQ(Names(events.RaycastAll({100, 100})), (std::vector<std::string>{"Under"}));
  // Cut off from Panel, Inner goes by its own flag again, so Shown is hit although the outer group
  // still lets pointers through.
  innerGroup->ignoreParentGroups = true;
  EXPECT_EQ(Names(events.RaycastAll({100, 100})).front(), "Shown");
}

TEST_F(Events, NonInteractableGroupsAndDisabledHandlersTakeNoClicks) {
  Image* picture = Picture("Ok", {100, 100}, {200, 100});
  auto* button = picture->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Down and up at one point inside the picture, with no move between them, so no drag can start.
  const auto tap = [&] {
    events.InjectPointerDown(1, {150, 150});
    events.InjectPointerUp(1, {150, 150});
  };
  tap();
  EXPECT_EQ(clicks, 1);

  // The group sits on the canvas, above the button, and still stops its clicks. Each block here
  // restores what it changed, so a count that stays at 1 has one cause.
  canvasObject->AddComponent<CanvasGroup>()->interactable = false;
  tap();
  EXPECT_EQ(clicks, 1);
  canvasObject->GetComponent<CanvasGroup>()->interactable = true;

  button->SetInteractable(false);
  tap();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);

  // A disabled handler passes the event to the nearest enabled one above it.
  auto* parentRecorder = canvasObject->AddComponent<Recorder>();
  // The recorder was added only just now, so the log holds nothing from the earlier taps.
  button->SetEnabled(false);
  tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Canvas:Down", "Canvas:Up", "Canvas:Click"}));
  parentRecorder->SetEnabled(false);

  button->SetEnabled(true);
  // The button works again but has no listener left, so the count must not move.
  button->onClick.RemoveAllListeners();
  tap();
  EXPECT_EQ(clicks, 1);
}

// Removes its own widget as soon as a finger lands on it, with a drag still to come.
class RemovedOnDown : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  // The component goes away with its object while this method is still running, so nothing here
  // may touch it after the call.
  void OnPointerDown(PointerEventData&) override { DestroyImmediate(&gameObject()); }
  void OnDrag(PointerEventData&) override { Heard().push_back("drag after removal"); }
  void OnPointerUp(PointerEventData&) override { Heard().push_back("up after removal"); }
};

TEST_F(Events, AHandlerThatDestroysItsOwnWidgetEndsThatPointerSafely) {
  // A close button that takes its dialog away from its own click.
  Image* close = Picture("Close", {100, 100}, {200, 100});
  GameObject* dialog = &close->gameObject();
  int clicks = 0;
  close->gameObject().AddComponent<Button>()->onClick.AddListener([&] {
    ++clicks;
    DestroyImmediate(dialog);
  });
  // The first tap destroys the dialog from inside its own click, during InjectPointerUp. A second
  // click would show that the button could still be reached.
  for (int tap = 0; tap < 2; ++tap) {
    events.InjectPointerDown(1, {150, 150});
    events.InjectPointerUp(1, {150, 150});
  }
  EXPECT_EQ(clicks, 1) << "the second tap lands where nothing is left";
  EXPECT_FALSE(events.pointerData(1));

  Picture("Pedal", {600, 100}, {200, 100})->gameObject().AddComponent<RemovedOnDown>();
  events.InjectPointerDown(2, {700, 150});
  // The widget is already gone, so this move and the release must reach neither of its remaining
  // handlers.
  events.InjectPointerMove(2, {760, 150});
  events.InjectPointerUp(2, {760, 150});
  // The message is evaluated only on failure, so front() is never called on an empty log.
  EXPECT_TRUE(Heard().empty()) << Heard().front();
  EXPECT_FALSE(events.pointerData(2));
}

TEST_F(Events, ADragStaysWithItsFirstWidgetWhileThePointerCrossesOthers) {
  // Like the pedal block: the handler sits on the parent, the pedals are plain pictures under it.
  GameObject* block = Rectangle("Block", nullptr, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200}});
  // Block has no picture of its own. Hits land on Accel (x 0 to 200) or Brake (200 to 400), and
  // the events climb to this recorder; Other (400 to 600) has its own.
  block->AddComponent<Recorder>();
  Picture("Accel", {0, 0}, {200, 200}, &block->transform());
  Picture("Brake", {200, 0}, {200, 200}, &block->transform());
  Picture("Other", {400, 0}, {200, 200})->gameObject().AddComponent<Recorder>();

  events.InjectPointerDown(3, {100, 100});
  // Stops the test before the lines below dereference a null pointer.
  ASSERT_TRUE(events.pointerData(3));
  EXPECT_EQ(events.pointerData(3)->pointerCurrentRaycast.object()->name, "Accel");
  events.InjectPointerMove(3, {104, 100});  // under the drag threshold
  events.InjectPointerMove(3, {300, 100});
  EXPECT_EQ(events.pointerData(3)->pointerCurrentRaycast.object()->name, "Brake");
  events.InjectPointerMove(3, {500, 100});
  // The pointer is over Other now, but the drag target is still the one found at the press.
  EXPECT_EQ(events.pointerData(3)->pointerDrag.Get(), block);
  events.InjectPointerUp(3, {500, 100});
  EXPECT_FALSE(events.pointerData(3));
  // Up ends the drag; the click is lost because the pointer came up over another handler.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Block:Down", "Block:BeginDrag", "Block:Drag over Brake",
                                               "Block:Drag over Other", "Block:Up", "Block:EndDrag"}));
}

TEST_F(Events, SeveralFingersWorkSeveralWidgetsAtOnce) {
  Picture("Wheel", {0, 0}, {300, 300})->gameObject().AddComponent<Recorder>();
  Picture("Pedal", {900, 0}, {300, 300})->gameObject().AddComponent<Recorder>();
  // The two pointers overlap in time, so each id must keep its own press and drag. Wheel still
  // gets its click after a drag because the finger comes up over the same widget, at (200, 200).
  events.InjectPointerDown(1, {100, 100});
  events.InjectPointerDown(2, {1000, 100});
  events.InjectPointerMove(1, {200, 200});
  events.InjectPointerUp(2, {1000, 100});
  events.InjectPointerUp(1, {200, 200});
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Wheel:Down", "Pedal:Down", "Wheel:BeginDrag", "Wheel:Drag over Wheel",
                                               "Pedal:Up", "Pedal:Click", "Wheel:Up", "Wheel:Click", "Wheel:EndDrag"}));
}

TEST_F(Events, TheFrameLoopDeliversInputPointersAfterUpdate) {
  InputSystem input;
  engine.AddSystem(&input);
  engine.AddSystem(&events);
  Image* picture = Picture("Ok", {100, 100}, {200, 100});
  int clicks = 0;
  picture->gameObject().AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  // Input's state is static, so it is reset before and after to keep pointers from leaking between
  // tests.
  Input::Reset();
  Input::InjectPointerDown(Input::kMousePointerId, {150, 150});
  // Down and up each get a frame of their own, so the hover check in between sees the pointer
  // still pressed.
  engine.Frame(1 / 60.f);
  EXPECT_TRUE(events.IsPointerOverGameObject(Input::kMousePointerId));
  Input::InjectPointerUp(Input::kMousePointerId, {150, 150});
  engine.Frame(1 / 60.f);
  EXPECT_EQ(clicks, 1);
  // The engine was given plain pointers, and input dies at the end of this body, so both are taken
  // out first.
  engine.RemoveSystem(&events);
  engine.RemoveSystem(&input);
  Input::Reset();
}

}  // namespace holm::ui::test
