/*
 * Checks how injected input turns into per-frame state. The Inject calls queue events, and nothing
 * changes for readers until Input::NewFrame, or an engine frame with an InputSystem, takes them
 * in. Down and up edges last one frame, while held state lasts until the release. Input is static
 * state shared by the whole process, so the tests begin with Input::Reset. Two tests go through
 * the engine to check what scripts see in Update; the others drive NewFrame directly.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"

using namespace holm;

namespace {

// What a script sees of one key in each Update.
class KeyWatcher : public Behaviour {
 public:
  KeyCode key = KeyCode::X;
  std::vector<std::string> seen;
  void Update() override {
    // Writes D for the press edge, H for held and U for the release edge, so "DH" is the first
    // frame of a press and an empty string means the key is idle.
    seen.push_back(std::string(Input::GetKeyDown(key) ? "D" : "") + (Input::GetKey(key) ? "H" : "") +
                   (Input::GetKeyUp(key) ? "U" : ""));
  }
};

class InputFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    // The system takes in queued input during the engine's frame, before scripts update; the
    // expected strings in the first test depend on that order.
    engine.AddSystem(&system);
  }
  void TearDown() override { Input::Reset(); }
  Engine engine;
  InputSystem system;
};

}  // namespace

TEST_F(InputFrames, KeyEdgesAreSeenByUpdateForExactlyOneFrame) {
  auto* watcher = GameObject::Create("w")->AddComponent<KeyWatcher>();
  // One frame without input gives the leading empty entry. The press then yields "DH" and "H", the
  // release "U" and an empty entry.
  engine.Frame(1 / 60.f);
  Input::InjectKey(KeyCode::X, true);
  engine.RunFrames(2);
  Input::InjectKey(KeyCode::X, false);
  engine.RunFrames(2);
  EXPECT_EQ(watcher->seen, (std::vector<std::string>{"", "DH", "H", "U", ""}));
}

TEST_F(InputFrames, PumpedEventsCountInTheirFrameAndLaterOnesWaitForTheNext) {
  system.SetEventPump([] { Input::InjectKey(KeyCode::Z, true); });
  engine.Frame(1 / 60.f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z));  // pumped events belong to the frame that pumps them
  // Without this the pump would press Z again in the next frame, after the release queued below.
  system.SetEventPump(nullptr);
  Input::InjectKey(KeyCode::Z, false);
  // The release is queued but not yet taken in, so the key still reads as held.
  EXPECT_TRUE(Input::GetKey(KeyCode::Z));
  engine.Frame(1 / 60.f);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Z));
}

// One frame can show a single press and a single release of a key. The queue here is Space down,
// up, down, then A down: the first frame takes two events and stops at the second press, and the
// next frame takes the other two. Stopping there keeps events in the order they were injected.
TEST(Input, TapWithinOneFrameShowsBothEdgesAndASecondTapWaitsAFrame) {
  Input::Reset();
  Input::InjectKey(KeyCode::Space, true);
  Input::InjectKey(KeyCode::Space, false);
  Input::InjectKey(KeyCode::Space, true);
  Input::InjectKey(KeyCode::A, true);  // behind the waiting press, so it waits too
  Input::NewFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  Input::NewFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
}

TEST(Input, BackKeyIsEscapeOrThePhoneBackButtonGoingDown) {
  struct Case {
    KeyCode key;
    bool back;
  };
  for (const Case& c : {Case{KeyCode::Escape, true}, Case{KeyCode::Back, true}, Case{KeyCode::Backspace, false},
                        Case{KeyCode::Return, false}}) {
    // Clears the key left held by the previous case, which would otherwise carry over.
    Input::Reset();
    Input::InjectKey(c.key, true);
    Input::NewFrame();
    EXPECT_EQ(Input::BackKey(), c.back) << static_cast<int>(c.key);
    Input::NewFrame();  // still held, but no longer a press
    EXPECT_FALSE(Input::BackKey());
  }
}

TEST(Input, PointerMovesCarryDeltasAndTheReleasedPointerLeavesNextFrame) {
  Input::Reset();
  Input::InjectPointerDown(3, {10, 20});
  Input::InjectPointerMove(3, {14, 23});
  Input::NewFrame();
  const Pointer* p = Input::GetPointer(3);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->down && p->held && !p->up);
  EXPECT_EQ(p->position, Vec2(14, 23));
  // The pointer went down at (10, 20) and moved to (14, 23) within the same frame, so the delta is
  // measured from where it went down.
  EXPECT_EQ(p->delta, Vec2(4, 3));

  Input::NewFrame();
  // Looked up again after each new frame, because a released pointer leaves the list and the
  // lookup then gives null.
  p = Input::GetPointer(3);
  EXPECT_FALSE(p->down);
  EXPECT_EQ(p->delta, Vec2(0, 0));

  Input::InjectPointerMove(3, {20, 23});
  Input::InjectPointerUp(3, {21, 25});
  Input::NewFrame();
  p = Input::GetPointer(3);
  EXPECT_TRUE(p->up && !p->held);
  EXPECT_EQ(p->position, Vec2(21, 25));
  // The move and the release add up in one frame: from (14, 23) to (21, 25) is (7, 2).
  EXPECT_EQ(p->delta, Vec2(7, 2));
  Input::NewFrame();
  EXPECT_EQ(Input::GetPointer(3), nullptr);
}

TEST(Input, PointersAreOrderedByIdAndIndependent) {
  Input::Reset();
  Input::InjectPointerDown(2, {200, 0});
  Input::InjectPointerDown(0, {0, 0});
  Input::InjectPointerDown(1, {100, 0});
  Input::InjectPointerUp(1, {100, 0});
  Input::NewFrame();
  // Pointers went down in the order 2, 0, 1, yet the list comes out sorted by id.
  ASSERT_EQ(Input::pointers().size(), 3u);
  EXPECT_EQ(Input::pointers()[0].id, 0);
  EXPECT_EQ(Input::pointers()[1].id, 1);
  EXPECT_EQ(Input::pointers()[2].id, 2);
  EXPECT_TRUE(Input::pointers()[1].down && Input::pointers()[1].up);  // a tap within one frame is not lost
  Input::NewFrame();
  // Pointer 1 was released in the previous frame and is gone; the other two stay held.
  ASSERT_EQ(Input::pointers().size(), 2u);
  EXPECT_TRUE(Input::GetPointer(0)->held && Input::GetPointer(2)->held);
}

TEST(Input, MouseHoverMovesTheMousePositionWithoutMakingAPointer) {
  Input::Reset();
  Input::InjectPointerMove(Input::kMousePointerId, {40, 50});
  Input::InjectPointerMove(5, {1, 1});  // a finger that is not down is ignored
  Input::NewFrame();
  EXPECT_EQ(Input::mousePosition(), Vec2(40, 50));
  EXPECT_TRUE(Input::pointers().empty());
}

// The release and the new press arrive together, but the entry for id 1 can show one contact at a
// time. The old contact ends at (5, 5) first, and the new one starts at (50, 50) a frame later, so
// the pointer never seems to jump.
TEST(Input, SecondPressOfAPointerReleasedThisFrameWaitsForTheNextFrame) {
  Input::Reset();
  Input::InjectPointerDown(1, {5, 5});
  Input::NewFrame();
  Input::InjectPointerUp(1, {5, 5});
  Input::InjectPointerDown(1, {50, 50});
  Input::NewFrame();
  EXPECT_TRUE(Input::GetPointer(1)->up);
  EXPECT_EQ(Input::GetPointer(1)->position, Vec2(5, 5));
  Input::NewFrame();
  EXPECT_TRUE(Input::GetPointer(1)->down);
  EXPECT_EQ(Input::GetPointer(1)->position, Vec2(50, 50));
}

// A negative id and a coordinate that is not a number are both dropped before they can make a
// pointer.
TEST(Input, BadPointerEventsAreIgnored) {
  Input::Reset();
  Input::InjectPointerDown(-1, {1, 1});
  Input::InjectPointerDown(1, {std::nanf(""), 1});
  Input::NewFrame();
  EXPECT_TRUE(Input::pointers().empty());
}

TEST(Input, ReleaseAllLetsGoOfKeysAndPointers) {
  Input::Reset();
  Input::InjectKey(KeyCode::W, true);
  Input::InjectPointerDown(0, {1, 1});
  Input::NewFrame();
  // The releases go through the usual frame step, so readers still get an up edge for the key and
  // the pointer.
  Input::InjectReleaseAll();
  Input::NewFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
  EXPECT_FALSE(Input::GetKey(KeyCode::W));
  EXPECT_TRUE(Input::GetPointer(0)->up);
}

TEST(Input, TextBelongsToTheFrameItWasTypedIn) {
  Input::Reset();
  // Pieces typed before the same frame are joined in order, and multi-byte UTF-8 characters stay
  // whole.
  Input::InjectText("가");
  Input::InjectText("b");
  Input::NewFrame();
  EXPECT_EQ(Input::inputString(), "가b");
  Input::NewFrame();
  EXPECT_EQ(Input::inputString(), "");
}

TEST(Input, GamepadAxesAreClampedAndUnpluggingReleasesEverything) {
  Input::Reset();
  Input::InjectGamepadConnected(1, true);
  // Sticks are limited to -1 to 1, so 2 becomes 1 and -0.25 passes unchanged. Triggers start at 0,
  // so -0.5 becomes 0.
  Input::InjectGamepadAxis(1, GamepadAxis::LeftX, 2.f);
  Input::InjectGamepadAxis(1, GamepadAxis::LeftY, -0.25f);
  Input::InjectGamepadAxis(1, GamepadAxis::RightTrigger, -0.5f);
  Input::InjectGamepadButton(1, GamepadButton::South, true);
  Input::InjectGamepadButton(7, GamepadButton::South, true);  // no such slot
  Input::NewFrame();
  const Gamepad& pad = Input::GetGamepad(1);
  EXPECT_TRUE(pad.connected());
  EXPECT_FLOAT_EQ(pad.Axis(GamepadAxis::LeftX), 1.f);
  EXPECT_FLOAT_EQ(pad.Axis(GamepadAxis::LeftY), -0.25f);
  EXPECT_FLOAT_EQ(pad.Axis(GamepadAxis::RightTrigger), 0.f);
  EXPECT_TRUE(pad.GetButtonDown(GamepadButton::South));
  EXPECT_FALSE(Input::GetGamepad(0).connected());
  // Asking for a slot that does not exist gives a disconnected pad, not an error.
  EXPECT_FALSE(Input::GetGamepad(7).connected());

  Input::NewFrame();
  // The reference taken earlier follows the slot's current state, so it need not be fetched again
  // after a new frame.
  EXPECT_FALSE(pad.GetButtonDown(GamepadButton::South));
  EXPECT_TRUE(pad.GetButton(GamepadButton::South));

  // Unplugging acts like letting go: the held button gets its up edge and the axes return to 0.
  Input::InjectGamepadConnected(1, false);
  Input::NewFrame();
  EXPECT_FALSE(pad.connected());
  EXPECT_TRUE(pad.GetButtonUp(GamepadButton::South));
  EXPECT_FALSE(pad.GetButton(GamepadButton::South));
  EXPECT_FLOAT_EQ(pad.Axis(GamepadAxis::LeftX), 0.f);
}
