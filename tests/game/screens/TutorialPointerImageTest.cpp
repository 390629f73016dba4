/*
 * Drives the tutorial pointer through several targets and checks where its hand goes, how it is
 * turned and which child pictures show. The fixture builds the hierarchy by hand, adds the
 * component last and reads results from the child transforms. A test calls SetTarget, lets time
 * pass with Seconds and compares the hand's local position with the offset. Hide forgets the
 * target, so the next one starts from the centre.
 */
#include "game/ui/TutorialPointerImage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "tests/game/screens/ScreensFixture.h"

namespace holm::screentest {
namespace {

// The pointer laid out as the HUD has it: idle picture, hand, four touch rings.
class PointerTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    GameObject* root = GameObject::Create("imgTutoPointer");
    group = root->AddComponent<ui::CanvasGroup>();
    // Creation order sets the child index, and Child looks children up by index, so reordering
    // these names would make the tests read the wrong picture.
    for (const char* name : {"imgIdle", "imgPointer", "imgTouch1", "imgTouch2", "imgTouch3", "imgTouch4"})
      GameObject::Create(name, &root->transform());
    pointer = root->AddComponent<TutorialPointerImage>();
  }
  Transform& Child(int index) { return *pointer->transform().GetChild(index); }
  Vec3 Hand() { return Child(TutorialPointerImage::kHandChild).localPosition(); }
  bool RingsShown() {
    bool all = true, any = false;
    // Tracking both results catches a mixed state: with two rings on and two off, all is false and
    // any is true, and the check below fails.
    for (int i = TutorialPointerImage::kFirstTouchChild; i <= TutorialPointerImage::kLastTouchChild; ++i) {
      all = all && Child(i).gameObject().activeSelf();
      any = any || Child(i).gameObject().activeSelf();
    }
    EXPECT_EQ(all, any) << "the rings show together";
    return all;
  }

  TutorialPointerImage* pointer = nullptr;
  ui::CanvasGroup* group = nullptr;
};

TEST_F(PointerTest, BouncesTowardTheOffsetAndBackOnRealTime) {
  // The tutorial's first step runs at a tenth of the speed; the pointer must not.
  Time::SetTimeScale(0.1f);
  const Vec3 center(300, 120, 0);
  pointer->SetTarget(center, Vec3(20, 0, 0), false, false);
  EXPECT_EQ(pointer->transform().position(), center);
  EXPECT_EQ(Hand(), Vec3(0));
  Seconds(0.25f);  // out-quad: three quarters of the way at half the time
  EXPECT_NEAR(Hand().x, 15, 1e-3);
  Seconds(0.25f);
  EXPECT_NEAR(Hand().x, 20, 1e-3);
  // A leg takes 0.5 s, so out and back is one second of real time; scaled time would have advanced
  // by 0.05 s here.
  Seconds(0.5f);
  EXPECT_NEAR(Hand().x, 0, 1e-3) << "and back";
  Seconds(0.5f);
  EXPECT_NEAR(Hand().x, 20, 1e-3) << "forever";
  EXPECT_EQ(pointer->transform().position(), center);
}

TEST_F(PointerTest, TheSameTargetKeepsTheBounceAndAHideStartsItAfresh) {
  const Vec3 center(10, 20, 0), jump(0, -20, 0);
  pointer->SetTarget(center, jump, false, false);
  Seconds(0.25f);
  const Vec3 midway = Hand();
  ASSERT_NEAR(midway.y, -15, 1e-3);
  pointer->SetTarget(center, jump, false, false);
  EXPECT_EQ(Hand(), midway) << "a redraw with the same target does not jump back to the centre";

  pointer->Hide();
  EXPECT_EQ(group->alpha, 0);
  // Clearing the remembered centre and offset is what makes the same values count as a new target
  // in the next call.
  EXPECT_EQ(pointer->centerPos(), Vec3(0));
  EXPECT_EQ(pointer->jumpPos(), Vec3(0));
  pointer->SetTarget(center, jump, false, false);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(Hand(), Vec3(0)) << "after a hide the same target starts from the centre";
  Seconds(0.5f);
  EXPECT_NEAR(Hand().y, -20, 1e-3);

  // A new target moves the pointer and restarts the bounce toward the new offset.
  pointer->SetTarget(Vec3(50, 60, 0), Vec3(20, 0, 0), false, false);
  EXPECT_EQ(pointer->transform().position(), Vec3(50, 60, 0));
  EXPECT_EQ(Hand(), Vec3(0));
  Seconds(0.5f);
  EXPECT_NEAR(Hand().x, 20, 1e-3);
  EXPECT_NEAR(Hand().y, 0, 1e-3);
}

TEST_F(PointerTest, TheHandTurnsWithTheOffsetAndMirrors) {
  // Scaled to length 20 like the other offsets. Its angle is atan2(-2, 1) = -63.4 degrees, and the
  // fixed 45 brings the turn to about -18.4; mirrored, it is 18.4 with the y scale at -1.
  const Vec3 pedal = glm::normalize(Vec3(1, -2, 0)) * 20.f;
  const float pedalTurn = std::atan2(-2.f, 1.f) * 180 / 3.1415927f + 45;
  struct Case {
    Vec3 jump;
    bool isReverse;
    float turn;  // degrees about z
    float scaleY;
  };
  for (const Case& c :
       {Case{Vec3(20, 0, 0), false, 45, 1}, Case{Vec3(20, 0, 0), true, -45, -1}, Case{Vec3(-20, 0, 0), false, 225, 1},
        Case{Vec3(0, 20, 0), false, 135, 1}, Case{pedal, false, pedalTurn, 1}, Case{pedal, true, -pedalTurn, -1}}) {
    SCOPED_TRACE(testing::Message() << "jump (" << c.jump.x << ", " << c.jump.y << ") reverse " << c.isReverse);
    // The first two rows share centre and offset and differ in the mirror flag alone, so hiding
    // first makes each row a fresh target.
    pointer->Hide();
    pointer->SetTarget(Vec3(1, 2, 0), c.jump, c.isReverse, false);
    Transform& hand = Child(TutorialPointerImage::kHandChild);
    const Quat expected = Math::Euler(Vec3(0, 0, c.turn));
    // A quaternion and its negative describe the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(hand.rotation(), expected)), 1, 1e-5);
    EXPECT_EQ(hand.localScale(), Vec3(1, c.scaleY, 1));
  }
}

TEST_F(PointerTest, TouchRingsShowExactlyWhenTheControlMustBeTouched) {
  EXPECT_TRUE(Child(0).gameObject().activeSelf());
  pointer->SetTarget(Vec3(5, 5, 0), Vec3(20, 0, 0), false, true);
  EXPECT_FALSE(Child(0).gameObject().activeSelf()) << "the idle picture goes while aiming";
  EXPECT_TRUE(RingsShown());
  pointer->SetTarget(Vec3(6, 5, 0), Vec3(20, 0, 0), false, false);
  EXPECT_FALSE(RingsShown());
  pointer->SetTarget(Vec3(7, 5, 0), Vec3(20, 0, 0), false, true);
  pointer->Hide();
  EXPECT_FALSE(RingsShown());
  EXPECT_EQ(group->alpha, 0);
}

}  // namespace
}  // namespace holm::screentest
