// The keyboard and a gamepad on the same controls as the fingers.
#include <gtest/gtest.h>

#include <functional>

#include "ControlsFixture.h"

namespace holm::controlstest {
namespace {

using Press = std::function<void(bool down)>;

// The key is captured by value, so the callable stays valid for as long as kCases holds it.
Press Key(KeyCode key) {
  return [key](bool down) { Input::InjectKey(key, down); };
}
// Letting go puts the axis back to 0 but leaves the pad connected, so the keyboard rows further
// down run with an idle pad present.
Press PadAxis(GamepadAxis axis, float value) {
  return [axis, value](bool down) {
    Input::InjectGamepadConnected(0, true);
    Input::InjectGamepadAxis(0, axis, down ? value : 0);
  };
}
Press PadButton(GamepadButton button) {
  return [button](bool down) {
    Input::InjectGamepadConnected(0, true);
    Input::InjectGamepadButton(0, button, down);
  };
}
// No frame runs between the two calls, so both inputs go down in the same frame and neither gets a
// head start.
Press Both(Press a, Press b) {
  return [a, b](bool down) {
    a(down);
    b(down);
  };
}

// The defaults describe a frame in which nothing happened, so a row names just what its input
// changes, in the order pedal, gear, wheel, horn.
struct DesktopCase {
  const char* name;
  Press press;
  // After one frame held, the lever having stood in N.
  int pedal = 0;
  // Position 1 is N, with D at 0 and R at 2, so one step of the lever reads 2 up and 0 down.
  int gear = 1;
  float wheel = 0;
  bool horn = false;
};

// One frame's turn in degrees, with 60 frames to the second.
constexpr float kKeyStep = HandleButton::kKeyTurnSpeed / 60;

// The half stick row fits a dead zone of 0.15 with the rest stretched to full lock: (0.5 - 0.15) /
// (1 - 0.15) of 540 is about 222 degrees to the right. A stick at 0.1 lies inside that zone. A
// trigger at 0.3 is too little, at 0.8 it presses the pedal.
const DesktopCase kCases[] = {
    {"X", Key(KeyCode::X), 1},
    {"W", Key(KeyCode::W), 1},
    {"Up", Key(KeyCode::UpArrow), 1},
    {"Z", Key(KeyCode::Z), 2},
    {"S", Key(KeyCode::S), 2},
    {"Down", Key(KeyCode::DownArrow), 2},
    {"X and Z: the brake wins", Both(Key(KeyCode::X), Key(KeyCode::Z)), 2},
    {"right trigger", PadAxis(GamepadAxis::RightTrigger, 0.8f), 1},
    {"left trigger", PadAxis(GamepadAxis::LeftTrigger, 0.8f), 2},
    {"a light touch of the trigger", PadAxis(GamepadAxis::RightTrigger, 0.3f), 0},
    {"Left", Key(KeyCode::LeftArrow), 0, 1, kKeyStep},
    {"A", Key(KeyCode::A), 0, 1, kKeyStep},
    {"Right", Key(KeyCode::RightArrow), 0, 1, -kKeyStep},
    {"D", Key(KeyCode::D), 0, 1, -kKeyStep},
    {"Left and Right", Both(Key(KeyCode::LeftArrow), Key(KeyCode::RightArrow)), 0, 1, 0},
    {"stick full left", PadAxis(GamepadAxis::LeftX, -1), 0, 1, 540},
    {"stick half right", PadAxis(GamepadAxis::LeftX, 0.5f), 0, 1, -540 * 0.35f / 0.85f},
    {"stick at rest", PadAxis(GamepadAxis::LeftX, 0.1f), 0, 1, 0},
    {"1 is P", Key(KeyCode::Alpha1), 0, 3},
    {"2 is R", Key(KeyCode::Alpha2), 0, 2},
    {"3 is N", Key(KeyCode::Alpha3), 0, 1},
    {"4 is D", Key(KeyCode::Alpha4), 0, 0},
    {"left shoulder up the lever", PadButton(GamepadButton::LeftShoulder), 0, 2},
    {"right shoulder down the lever", PadButton(GamepadButton::RightShoulder), 0, 0},
    {"PageUp up the lever", Key(KeyCode::PageUp), 0, 2},
    {"PageDown down the lever", Key(KeyCode::PageDown), 0, 0},
    {"H", Key(KeyCode::H), 0, 1, 0, true},
    {"bottom face button", PadButton(GamepadButton::South), 0, 1, 0, true},
};

// The rows share one fixture, so each puts the lever in N first and at its end clears the wheel,
// the sounds and the car, or its result would leak into the next row.
TEST_F(ControlsTest, KeysAndGamepadDriveTheSameStateAsTheFingers) {
  player->transform().SetPosition({0, 0, 0});
  for (const DesktopCase& c : kCases) {
    SCOPED_TRACE(c.name);
    PatrolCar2Object* waiting = PatrolCarAt({0, 0, 8}, 2);
    gear->SetCursor(1);
    const int redraws = reports->refreshes;
    c.press(true);
    Frame();
    EXPECT_EQ(pedals->GetState(), c.pedal);
    EXPECT_EQ(gear->GetState(), c.gear);
    EXPECT_NEAR(wheel->GetAngle(), c.wheel, 0.01f);
    EXPECT_EQ(Playing(HandleButton::kHornSound), c.horn);
    // The car's own clock may have run a frame.
    if (c.horn)
      EXPECT_LE(waiting->delayTime, 0.001f);
    else
      EXPECT_GT(waiting->delayTime, 1.9f);
    // One redraw for a pedal change and one for a shift; wheel and horn ask for none. X gives 1 +
    // 0, the key 1 gives 0 + 1, Left gives 0.
    const int changes = (c.pedal != 0) + (c.gear != 1);
    EXPECT_EQ(reports->refreshes, redraws + changes);
    if (c.pedal != 0) {
      EXPECT_FLOAT_EQ(Alpha(c.pedal == 1 ? pedals->_imgAcceling : pedals->_imgBreaking), 1);
    }
    Frame();  // held, nothing more happens
    EXPECT_EQ(reports->refreshes, redraws + changes);

    c.press(false);
    Frame();
    EXPECT_EQ(pedals->GetState(), 0);
    EXPECT_EQ(gear->GetState(), c.gear);
    EXPECT_EQ(reports->refreshes, redraws + changes + (c.pedal != 0));
    // The wheel springs back over several frames: after the full stick it still stands hundreds of
    // degrees off, and the next row counts from 0.
    wheel->SetRotateToZero(HandleButton::kMaxAngle);
    AudioManager::Instance()->StopSFXAll();
    DestroyImmediate(&waiting->gameObject());
  }
}

TEST_F(ControlsTest, HeldKeysReachFullLockAtTheKeySpeedAndTheWheelSpringsBackAtItsOwnSpeed) {
  const float fullLockSeconds = HandleButton::kMaxAngle / HandleButton::kKeyTurnSpeed;
  Input::InjectKey(KeyCode::LeftArrow, true);
  Seconds(fullLockSeconds - 0.1f);
  EXPECT_NEAR(wheel->GetAngle(), 540 - HandleButton::kKeyTurnSpeed * 0.1f, 0.01f);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(wheel->GetAngle(), 540);
  // More time at the stop adds nothing: the angle is held at 540.
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(wheel->GetAngle(), 540);
  EXPECT_FLOAT_EQ(RunControl::Find("btnHand")->GetAxis(), 1);

  Input::InjectKey(KeyCode::LeftArrow, false);
  Seconds(0.5f);
  EXPECT_NEAR(wheel->GetAngle(), 40, 0.01f);  // 1000 degrees a second
  // The last 40 degrees need 0.04 s, so this step would overshoot if the wheel did not stop at 0.
  Seconds(0.05f);
  EXPECT_EQ(wheel->GetAngle(), 0);
}

TEST_F(ControlsTest, AFingerOnAControlWinsOverKeys) {
  Down(WheelCentre() + OnCircle(100, 0));
  Circle(100, 0, 30);
  // The right key turns towards negative angles, so 30 degrees still standing after 0.2 s means
  // that the finger alone counts.
  Input::InjectKey(KeyCode::RightArrow, true);
  Seconds(0.2f);
  EXPECT_NEAR(wheel->GetAngle(), 30, 0.5f);
  Up(WheelCentre() + OnCircle(100, 30));
  Seconds(0.1f);
  EXPECT_LT(wheel->GetAngle(), 0);  // let go, the key has the wheel
  Input::InjectKey(KeyCode::RightArrow, false);

  Down(Centre("imgAccel"));
  Input::InjectKey(KeyCode::Z, true);
  Input::InjectKey(KeyCode::Alpha1, true);
  Frame();
  EXPECT_EQ(pedals->GetState(), 1);
  EXPECT_EQ(gear->GetState(), 3);  // the lever is free
  Up(Centre("imgAccel"));
  Frame();
  EXPECT_EQ(pedals->GetState(), 2);  // the finger gone, the held key counts

  // The lever now stands at 3 with its knob at 96, so the finger takes hold without moving it, and
  // an effect of key 4 would show as position 0.
  Input::InjectKey(KeyCode::Alpha1, false);
  Down(LeverPoint(96));
  Input::InjectKey(KeyCode::Alpha4, true);
  Frame();
  EXPECT_EQ(gear->GetState(), 3);
}

TEST_F(ControlsTest, AtTimeScaleZeroKeysAndGamepadDoNothing) {
  player->transform().SetPosition({0, 0, 0});
  PatrolCar2Object* waiting = PatrolCarAt({0, 0, 5}, 2);
  Time::SetTimeScale(0);
  // In a running game each of these would show: key 1 would take the lever from 0 to 3, and the
  // car 5 units away would hear the horn.
  for (KeyCode key : {KeyCode::X, KeyCode::LeftArrow, KeyCode::Alpha1, KeyCode::H}) Input::InjectKey(key, true);
  PadAxis(GamepadAxis::LeftX, -1)(true);
  Seconds(0.2f);
  EXPECT_EQ(pedals->GetState(), 0);
  EXPECT_EQ(gear->GetState(), 0);
  EXPECT_EQ(wheel->GetAngle(), 0);
  EXPECT_FALSE(Playing(HandleButton::kHornSound));
  EXPECT_EQ(waiting->delayTime, 2);
  EXPECT_EQ(reports->refreshes, 0);
}

// A notice freezes the game: keys pressed, held or let go meanwhile are what counts when play
// resumes, and the pedal shows what is really pressed all along.
TEST_F(ControlsTest, KeysHeldOrReleasedThroughAFreezeActWhenPlayResumes) {
  gear->SetCursor(1);
  Input::InjectKey(KeyCode::X, true);
  Frame();
  ASSERT_EQ(pedals->GetState(), 1);

  Time::SetTimeScale(0);
  Input::InjectKey(KeyCode::X, false);
  Seconds(1);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgAcceling), BreakAccelButton::kHiddenAlpha) << "not lit once let go";
  Input::InjectKey(KeyCode::Z, true);
  Input::InjectKey(KeyCode::Alpha4, true);
  Seconds(1);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgBreaking), 1);
  Time::SetTimeScale(1);
  // The keys went down during frozen frames, so this first running frame has to act on a shift
  // made earlier, not just on keys newly pressed in it.
  Frame();
  EXPECT_EQ(pedals->GetState(), 2) << "the brake held through the freeze";
  EXPECT_EQ(gear->GetState(), 0) << "the shift made during the freeze";

  Input::InjectKey(KeyCode::Z, false);
  Input::InjectKey(KeyCode::Alpha4, false);
  Frame();
  EXPECT_EQ(pedals->GetState(), 0);
}

}  // namespace
}  // namespace holm::controlstest
