/*
 * Feeds SDL events to the SdlInput adapter and checks what comes out of Input after a new frame.
 * Most events are built by hand, so neither a window nor a device is needed; the controller test
 * instead attaches a virtual device and polls real SDL events. The adapter flips window
 * coordinates so that y grows upward, gives the mouse id 0 and numbers fingers from 1. HandleEvent
 * queues, so the tests call Input::NewFrame before they look.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

using namespace holm;

namespace {

// The event is zeroed first, so fields not set here have known values. The last argument names the
// mouse; SDL_TOUCH_MOUSEID marks an event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A non-zero repeat marks the key-down events sent while a key stays held.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    // With 1001 by 501 pixels the last column is 1000 and the last row 500, so fractions land on
    // round numbers.
    sdl.SetWindowSize(1001, 501);
  }
  void TearDown() override { Input::Reset(); }
  SdlInput sdl;
};

}  // namespace

TEST_F(SdlInputTest, LeftMouseButtonIsPointerZeroWithTheOriginAtTheBottomLeft) {
  sdl.HandleEvent(MouseMotion(30, 40));
  sdl.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 0));
  // The right button makes no pointer, which is why just one is found below.
  sdl.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
  Input::NewFrame();
  ASSERT_EQ(Input::pointers().size(), 1u);
  const Pointer& p = Input::pointers()[0];
  EXPECT_EQ(p.id, 0);
  EXPECT_TRUE(p.down);
  EXPECT_EQ(p.position, Vec2(100, 500));  // top window row is the highest pixel row

  sdl.HandleEvent(MouseMotion(110, 500));
  sdl.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 110, 500));
  Input::NewFrame();
  EXPECT_TRUE(Input::GetPointer(0)->up);
  EXPECT_EQ(Input::GetPointer(0)->position, Vec2(110, 0));
  // From (100, 500) to (110, 0); window row 500 is the bottom, so it becomes y = 0.
  EXPECT_EQ(Input::GetPointer(0)->delta, Vec2(10, -500));
  EXPECT_EQ(Input::mousePosition(), Vec2(110, 0));
}

// One touch can reach the adapter both as a finger and as a mouse event. The mouse copy is
// dropped, or the same tap would count twice, as pointers 0 and 1.
TEST_F(SdlInputTest, MouseEventsMirroredFromTouchesAreIgnored) {
  sdl.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  sdl.HandleEvent(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
  Input::NewFrame();
  ASSERT_EQ(Input::pointers().size(), 1u);
  EXPECT_EQ(Input::pointers()[0].id, 1);
}

TEST_F(SdlInputTest, FingersBecomePointersFromOneInPixels) {
  sdl.HandleEvent(Finger(SDL_FINGERDOWN, 900, 0.25f, 0.2f));
  sdl.HandleEvent(Finger(SDL_FINGERDOWN, 901, 1.f, 1.f));
  Input::NewFrame();
  ASSERT_EQ(Input::pointers().size(), 2u);
  // x is 0.25 * 1000 = 250, and y is flipped: (1 - 0.2) * 500 = 400.
  EXPECT_EQ(Input::GetPointer(1)->position, Vec2(250, 400));
  EXPECT_EQ(Input::GetPointer(2)->position, Vec2(1000, 0));

  sdl.HandleEvent(Finger(SDL_FINGERMOTION, 901, 0.5f, 0.5f));
  sdl.HandleEvent(Finger(SDL_FINGERUP, 900, 0.25f, 0.2f));
  sdl.HandleEvent(Finger(SDL_FINGERMOTION, 555, 0.1f, 0.1f));  // never went down
  Input::NewFrame();
  EXPECT_TRUE(Input::GetPointer(1)->up);
  // From (1000, 0) to the middle of the window at (500, 250).
  EXPECT_EQ(Input::GetPointer(2)->delta, Vec2(-500, 250));
  // The lifted finger still counts in the frame that shows its release; the unknown finger 555
  // added nothing.
  EXPECT_EQ(Input::pointers().size(), 2u);

  // The freed id goes to the next finger.
  Input::NewFrame();
  // Finger 901 still holds id 2, so the new finger gets id 1, free once its release frame has
  // passed.
  sdl.HandleEvent(Finger(SDL_FINGERDOWN, 902, 0.f, 0.f));
  Input::NewFrame();
  EXPECT_TRUE(Input::GetPointer(1)->down);
  EXPECT_EQ(Input::GetPointer(1)->position, Vec2(0, 500));
}

TEST_F(SdlInputTest, HighDensityWindowsScalePointsToPixels) {
  // The size is in pixels while mouse positions come in points, two pixels each here. So x is 100
  // * 2 = 200 and y is 999 - 200 = 799.
  sdl.SetWindowSize(2000, 1000, 2.f);
  sdl.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
  Input::NewFrame();
  EXPECT_EQ(Input::GetPointer(0)->position, Vec2(200, 799));
}

TEST_F(SdlInputTest, KeysMapToTheGameKeysAndRepeatsAreNotPresses) {
  struct Case {
    SDL_Keycode sym;
    KeyCode key;
  };
  for (const Case& c :
       {Case{SDLK_x, KeyCode::X}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_7, KeyCode::Alpha7}, Case{SDLK_F12, KeyCode::F12},
        Case{SDLK_LEFT, KeyCode::LeftArrow}, Case{SDLK_KP_ENTER, KeyCode::Return}, Case{SDLK_AC_BACK, KeyCode::Back}}) {
    Input::Reset();
    sdl.HandleEvent(Key(SDL_KEYDOWN, c.sym));
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(c.key)) << c.sym;
    sdl.HandleEvent(Key(SDL_KEYUP, c.sym));
    // A repeat that arrives after the release must not press the key again.
    sdl.HandleEvent(Key(SDL_KEYDOWN, c.sym, 1));
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyUp(c.key)) << c.sym;
    EXPECT_FALSE(Input::GetKey(c.key)) << c.sym;
  }
  // A key without a mapping gives None.
  EXPECT_EQ(SdlInput::ToKeyCode(SDLK_CAPSLOCK), KeyCode::None);
}

TEST_F(SdlInputTest, EscapeAndAndroidBackAreTheBackKey) {
  sdl.HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  Input::NewFrame();
  EXPECT_TRUE(Input::BackKey());
  sdl.HandleEvent(Key(SDL_KEYUP, SDLK_ESCAPE));
  // Two different keys drive the back action, so letting go of one does not hide the press of the
  // other in the same frame.
  sdl.HandleEvent(Key(SDL_KEYDOWN, SDLK_AC_BACK));
  Input::NewFrame();
  EXPECT_TRUE(Input::BackKey());
  Input::NewFrame();
  EXPECT_FALSE(Input::BackKey());
}

TEST_F(SdlInputTest, TextInputAndFocusLoss) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The event has a small fixed buffer, so the text must be short and null-terminated.
  std::strcpy(text.text.text, "é");
  sdl.HandleEvent(text);
  sdl.HandleEvent(Key(SDL_KEYDOWN, SDLK_x));
  Input::NewFrame();
  EXPECT_EQ(Input::inputString(), "é");

  // The x key is still held here. Once focus is lost its key-up may never arrive, so the adapter
  // releases held input itself, and the key shows an up edge.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  sdl.HandleEvent(focus);
  Input::NewFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::X));
}

// A virtual controller goes through SDL's real hot-plug and event path.
class SdlControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    // Machines without controller support skip the test instead of failing it.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
      GTEST_SKIP() << "no SDL controller support: " << SDL_GetError();
  }
  void TearDown() override {
    Input::Reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  void Pump(SdlInput& sdl) {
    // The update makes SDL read the virtual device and queue its changes; the queue is then
    // drained into the adapter before the new frame takes them in.
    SDL_GameControllerUpdate();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) sdl.HandleEvent(e);
    Input::NewFrame();
  }
};

TEST_F(SdlControllerTest, PluggedControllerReportsSticksAndButtonsUntilUnplugged) {
  SdlInput sdl;
  // Asks for 6 axes, 15 buttons and no hats; a negative result means the device could not be
  // attached.
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  Pump(sdl);
  EXPECT_TRUE(Input::GetGamepad(0).connected());

  // SDL finds a joystick by instance id only while it is open, so a non-null result shows that the
  // adapter opened it during the first pump.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joystick, nullptr);
  // SDL's stick y axis points down, so the raw minimum must come out as +1, which is up.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // stick pushed up
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  Pump(sdl);
  const Gamepad& pad = Input::GetGamepad(0);
  EXPECT_FLOAT_EQ(pad.Axis(GamepadAxis::LeftY), 1.f);
  EXPECT_FLOAT_EQ(pad.Axis(GamepadAxis::RightTrigger), 1.f);
  EXPECT_TRUE(pad.GetButtonDown(GamepadButton::South));

  // The slot must not keep its last values: the held button gets an up edge and the stick falls
  // back to 0.
  SDL_JoystickDetachVirtual(device);
  Pump(sdl);
  EXPECT_FALSE(pad.connected());
  EXPECT_TRUE(pad.GetButtonUp(GamepadButton::South));
  EXPECT_FLOAT_EQ(pad.Axis(GamepadAxis::LeftY), 0.f);
}
