// The wheel, the lever and the pedals under a finger, through the engine's event system.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "game/progress/MainManager.h"

namespace holm::controlstest {
namespace {

// Two sizes at 16:9, one wider and one at 4:3, so that the finger's path is tried on canvases of
// different shape.
struct ScreenSize {
  int width, height;
};

class WheelOnScreens : public ControlsTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(WheelOnScreens, AFullCounterClockwiseCircleTurnsOneTurnAndTheWheelStopsAtFullLock) {
  Screen::SetSize(GetParam().width, GetParam().height);
  const RunControl* control = RunControl::Find("btnHand");
  ASSERT_EQ(control, wheel);

  Down(WheelCentre() + OnCircle(100, 0));
  ASSERT_TRUE(wheel->IsHandling());
  Circle(100, 0, 360);
  EXPECT_NEAR(wheel->GetAngle(), 360, 0.5f);
  // The axis is the angle over full lock: 360 / 540.
  EXPECT_NEAR(control->GetAxis(), 0.667f, 0.001f);
  EXPECT_NEAR(wheel->transform().right().x, 1, 0.001f);  // the picture made one full turn

  // 360 + 270 makes 630, which is cut to the 540 of full lock.
  Circle(100, 0, 270);
  EXPECT_FLOAT_EQ(wheel->GetAngle(), 540);
  EXPECT_FLOAT_EQ(control->GetAxis(), 1);
  // The 90 degrees dragged past the stop are not kept: 540 - 90 gives 450, where a stored surplus
  // would still read 540.
  Circle(100, 270, -90);  // turning back leaves the stop at once
  EXPECT_NEAR(wheel->GetAngle(), 450, 0.5f);
  EXPECT_NEAR(wheel->transform().right().y, 1, 0.001f);  // a quarter turn past: turned to the left
}

INSTANTIATE_TEST_SUITE_P(Screens, WheelOnScreens,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}, ScreenSize{2340, 1080},
                                           ScreenSize{1024, 768}),
                         [](const auto& testInfo) {
                           return std::to_string(testInfo.param.width) + "x" + std::to_string(testInfo.param.height);
                         });

TEST_F(ControlsTest, AClockwiseDragTurnsRightAndLetGoTheWheelSpringsBack) {
  Down(WheelCentre() + OnCircle(100, 90));
  Circle(100, 90, -120);
  EXPECT_NEAR(wheel->GetAngle(), -120, 0.5f);
  Seconds(0.2f);  // held, it stays
  EXPECT_NEAR(wheel->GetAngle(), -120, 0.5f);
  Up(WheelCentre() + OnCircle(100, -30));
  EXPECT_FALSE(wheel->IsHandling());
  // From -120 a tenth of a second takes off 100 degrees and leaves -20; the next tenth has far
  // more than it needs and stops at 0.
  Seconds(0.1f);
  EXPECT_NEAR(wheel->GetAngle(), -20, 0.5f);  // 1000 degrees a second
  Seconds(0.1f);
  EXPECT_EQ(wheel->GetAngle(), 0);  // not past 0
}

// The cars stand 8, 12 and 8 units from the player. The horn cuts the delay of the first to 0.001,
// misses the second, and must leave the third at 0, since writing 0.001 there would make a driving
// car wait.
TEST_F(ControlsTest, ATapNearTheCentreSoundsTheHornForPatrolCarsWithinTenUnitsAndDoesNotTurn) {
  player->transform().SetPosition({5, 0, 20});
  PatrolCar2Object* near = PatrolCarAt({5, 0, 28}, 2);
  PatrolCar2Object* far = PatrolCarAt({5, 0, 32}, 2);
  PatrolCar2Object* driving = PatrolCarAt({13, 0, 20}, 0);

  Down(WheelCentre() + OnCircle(49, 30));
  EXPECT_FALSE(wheel->IsHandling());
  EXPECT_TRUE(Playing(HandleButton::kHornSound));
  EXPECT_FLOAT_EQ(near->delayTime, 0.001f);
  EXPECT_NEAR(far->delayTime, 2, 0.1f);    // its own clock may run
  EXPECT_FLOAT_EQ(driving->delayTime, 0);  // a car on its way is not held up
  // A touch that began on the horn stays a horn touch, even when the finger then circles as it
  // would to steer.
  Circle(49, 30, 90);
  EXPECT_EQ(wheel->GetAngle(), 0);
}

// The radius of 51 lies just beyond 50, where the test before uses 49; together they pin the edge
// of the horn.
TEST_F(ControlsTest, ATouchJustOutsideTheHornTurnsTheWheelSilently) {
  Down(WheelCentre() + OnCircle(51, 0));
  EXPECT_TRUE(wheel->IsHandling());
  EXPECT_FALSE(Playing(HandleButton::kHornSound));
  Circle(51, 0, 90);
  EXPECT_NEAR(wheel->GetAngle(), 90, 0.5f);
}

// The cases fit four slots 64 apart, at -96, -32, 32 and 96, with borders at -64, 0 and 64. So -65
// falls to 0 and -63 to 1, and a finger right on a border goes to the upper slot: 0 to 2, 64 to 3.
struct KnobCase {
  float height;
  int position;
};

class KnobRelease : public ControlsTest, public ::testing::WithParamInterface<KnobCase> {};

TEST_P(KnobRelease, SnapsToTheNearestPositionLightsItAndRedrawsOnce) {
  Down(LeverPoint(-96));
  Move(LeverPoint(GetParam().height));
  // The knob stops at the ends of its track: a finger at 400 leaves it at 96.
  const float dragged = std::clamp(GetParam().height, -96.f, 96.f);
  EXPECT_NEAR(gear->_objCursor->transform().localPosition().y, dragged, 0.01f);
  EXPECT_EQ(reports->refreshes, 0);
  Up(LeverPoint(GetParam().height));

  EXPECT_EQ(gear->GetCursor(), GetParam().position);
  EXPECT_EQ(RunControl::Find("btnGear")->GetState(), GetParam().position);
  // The redraw comes with the release, even when the knob falls back into slot 0 where it started;
  // the shift sound needs a new position.
  EXPECT_EQ(reports->refreshes, 1);
  EXPECT_EQ(Vec2(gear->_objCursor->transform().localPosition()),
            Vec2(GearButton::kKnobX, gear->_listGear[GetParam().position]));
  for (int i = 0; i < GearButton::kPositionCount; ++i)
    EXPECT_EQ(gear->_imgGear[i]->activeSelf(), i == GetParam().position) << i;
  EXPECT_EQ(Playing(GearButton::kShiftSound), GetParam().position != 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, KnobRelease,
                         ::testing::Values(KnobCase{-65, 0}, KnobCase{-63, 1}, KnobCase{0, 2}, KnobCase{64, 3},
                                           KnobCase{400, 3}));

TEST_F(ControlsTest, OnATallerScreenTheKnobStillStaysUnderTheFinger) {
  Screen::SetSize(1024, 768);  // the canvas grows to 1280 x 960 around the design area
  Down(LeverPoint(-96));
  // A pixel is 1.25 canvas units here (1280 / 1024), so the finger has to be converted. The height
  // of -63 lies one unit above the border at -64, where a small error would drop the knob into
  // slot 0.
  Move(LeverPoint(-63));
  EXPECT_NEAR(gear->_objCursor->transform().localPosition().y, -63, 0.01f);
  Up(LeverPoint(-63));
  EXPECT_EQ(gear->GetCursor(), 1);
}

TEST_F(ControlsTest, SlidingFromTheAcceleratorOntoTheBrakeRedrawsOnceAndOffBothLetsGo) {
  const Vec2 accel = Centre("imgAccel");
  const Vec2 brake = Centre("imgBreak");
  Down(accel);
  EXPECT_EQ(pedals->GetCursor(), BreakAccelButton::kAccel);
  EXPECT_EQ(reports->refreshes, 1);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgAccel), 0.01f);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgAcceling), 1);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgBreak), 1);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgBreaking), 0.01f);

  // Moving within the pedal must not count, or the check after the next move would read 3 redraws
  // instead of 2.
  Move(accel + Vec2(0, 30));  // still on the accelerator
  Move(brake);
  EXPECT_EQ(pedals->GetCursor(), BreakAccelButton::kBreak);
  EXPECT_EQ(reports->refreshes, 2);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgAccel), 1);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgAcceling), 0.01f);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgBreak), 0.01f);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgBreaking), 1);

  Move((accel + brake) / 2.f);  // the gap between the pedals
  EXPECT_EQ(pedals->GetCursor(), BreakAccelButton::kNone);
  EXPECT_EQ(reports->refreshes, 3);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgBreak), 1);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgBreaking), 0.01f);
  // The pedals were already let go in the gap, so the lift redraws nothing.
  Up((accel + brake) / 2.f);
  EXPECT_EQ(reports->refreshes, 3);
}

TEST_F(ControlsTest, LiftingTheFingerOffAPedalLetsGo) {
  Down(Centre("imgBreak"));
  EXPECT_EQ(RunControl::Find("btnBreakAccel")->GetState(), BreakAccelButton::kBreak);
  Up(Centre("imgBreak"));
  EXPECT_EQ(pedals->GetCursor(), BreakAccelButton::kNone);
  EXPECT_EQ(reports->refreshes, 2);
}

TEST_F(ControlsTest, AtTimeScaleZeroNoControlReactsToTouches) {
  Time::SetTimeScale(0);
  Down(WheelCentre() + OnCircle(100, 0));
  Circle(100, 0, 90);
  Up(WheelCentre() + OnCircle(100, 90));
  EXPECT_EQ(wheel->GetAngle(), 0);

  Down(WheelCentre() + OnCircle(20, 0));
  EXPECT_FALSE(Playing(HandleButton::kHornSound));
  Up(WheelCentre() + OnCircle(20, 0));

  Down(LeverPoint(-96));
  // In a running game this drag would end in position 3 with the knob at 96.
  Move(LeverPoint(96));
  Up(LeverPoint(96));
  EXPECT_EQ(gear->GetCursor(), 0);
  EXPECT_EQ(gear->_objCursor->transform().localPosition().y, -96);

  Down(Centre("imgAccel"));
  EXPECT_EQ(pedals->GetCursor(), BreakAccelButton::kNone);
  Up(Centre("imgAccel"));
  EXPECT_EQ(reports->refreshes, 0);
}

TEST_F(ControlsTest, ReleasedByTheRunControllerTheLeverKeepsItsPlaceAndThePedalsLetGo) {
  Down(LeverPoint(-96));
  Move(LeverPoint(-20));
  // A second finger joins under its own pointer number while the first still holds the lever.
  Input::InjectPointerDown(2, Pixel(Centre("imgAccel")));
  Frame();
  ASSERT_EQ(pedals->GetCursor(), BreakAccelButton::kAccel);
  const int redraws = reports->refreshes;

  Time::SetTimeScale(0);  // the pause
  // The wheel has no finger on it, so releasing it must change nothing. The one redraw comes from
  // the pedal; the knob stays at -20 and does not snap to its slot.
  for (const char* name : {"btnBreakAccel", "btnHand", "btnGear"}) RunControl::Find(name)->ReleasePointer();
  EXPECT_EQ(pedals->GetCursor(), BreakAccelButton::kNone);
  EXPECT_EQ(reports->refreshes, redraws + 1);
  EXPECT_FLOAT_EQ(Alpha(pedals->_imgAcceling), 0.01f);
  EXPECT_EQ(gear->GetCursor(), 1);
  EXPECT_NEAR(gear->_objCursor->transform().localPosition().y, -20, 0.01f);

  Time::SetTimeScale(1);  // the fingers lifting later change nothing
  // Lifted at 90, a lever still following the finger would snap to 3.
  Up(LeverPoint(90));
  Input::InjectPointerUp(2, Pixel(Centre("imgAccel")));
  Frame();
  EXPECT_EQ(gear->GetCursor(), 1);
  EXPECT_EQ(reports->refreshes, redraws + 1);
}

TEST_F(ControlsTest, SettingTheGearPutsTheKnobOnItsSlotAndRefusesUnknownPositions) {
  RunControl* control = RunControl::Find("btnGear");
  // Set from code, the lever moves without asking for a redraw.
  control->SetCursor(3);
  EXPECT_EQ(gear->GetCursor(), 3);
  EXPECT_EQ(Vec2(gear->_objCursor->transform().localPosition()), Vec2(GearButton::kKnobX, 96));
  EXPECT_TRUE(gear->_imgGear[3]->activeSelf());
  EXPECT_FALSE(gear->_imgGear[0]->activeSelf());
  LogCapture log;
  // Just outside the range 0 to 3 at each end; both are logged and leave the lever alone.
  control->SetCursor(4);
  control->SetCursor(-1);
  EXPECT_EQ(gear->GetCursor(), 3);
  EXPECT_EQ(log.Count("no gear position"), 2);
  EXPECT_EQ(reports->refreshes, 0);
}

TEST_F(ControlsTest, TheParkingHintPushesTheHandOnRealTimeUntilTheGearIsInPark) {
  GameObject* panel = gear->pnlPointer.Get();
  Transform& hand = gear->imgHand->transform();
  ASSERT_FALSE(panel->activeSelf());
  Time::SetTimeScale(0);  // the hint goes on under a paused run
  gear->SetPointer(true);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_NEAR(hand.localEulerAngles().z, 225, 0.01f);
  // The stroke runs from about 0 to -50 in half a second and back in the next half.
  Seconds(0.25f);
  const float halfway = hand.localPosition().x;
  EXPECT_LT(halfway, -25);  // eases out: past the middle at half time
  EXPECT_GT(halfway, -50);
  gear->SetPointer(true);  // every redraw asks again; the stroke goes on
  // A restarted stroke would put the hand back near 0 and fail the next check.
  Frame();
  EXPECT_LT(hand.localPosition().x, halfway);
  Seconds(0.25f);
  EXPECT_NEAR(hand.localPosition().x, -50, 1);
  Seconds(0.5f);
  EXPECT_GT(hand.localPosition().x, -10);  // and back

  gear->SetCursor(GearButton::kParkPosition);
  // In park, the request to show the hint hides it instead, and the hand stops where it is.
  gear->SetPointer(true);
  EXPECT_FALSE(panel->activeSelf());
  const float stopped = hand.localPosition().x;
  Seconds(0.2f);
  EXPECT_EQ(hand.localPosition().x, stopped);
}

TEST_F(ControlsTest, TheParkingHandPointsTheOtherWayInTheMirroredLayout) {
  MainManager::Instance()->SetControlType(1);
  gear->SetPointer(true);
  // Half a turn from the 225 of the normal layout.
  EXPECT_NEAR(gear->imgHand->transform().localEulerAngles().z, 45, 0.01f);
  gear->SetPointer(false);
  EXPECT_FALSE(gear->pnlPointer->activeSelf());
}

}  // namespace
}  // namespace holm::controlstest
