/*
 * Plays the three-step count-down on its shipped template and checks its look, sounds, camera work
 * and end. The fixture opens the popup with a callback that counts exits, beside a run that counts
 * its refreshes. Tests move time on in fixed frames, mostly through RunTo, which adds up game time
 * in elapsed. Its argument is therefore a moment since opening, not a duration, and later calls
 * must name later moments. Between these moves the tests read the images, the effects and the
 * counters.
 */
#include "game/match/MultiStartPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/match/MatchComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/shell/AudioManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/fakes/RunFakes.h"
#include "tests/game/screens/ScreensFixture.h"

namespace holm {
namespace {

// Frames of 1/20 s: the steps' edges (0.2, 0.4, 0.8 s) fall on frames, up to float rounding.
constexpr float kFrame = 0.05f;
constexpr const char* kCountSound = "Sounds/SFX/GS1";
// Sounds on the third step only; the first two share the other effect.
constexpr const char* kGoSound = "Sounds/SFX/GS2";

// A headless game over the shipped assets with a run controller and a camera rig on their scene
// names, and the count-down opened at time 0.
class CountdownTest : public screentest::ScreensFixture {
 protected:
  // The popup is given only the exit callback, so it has to find the run and the camera itself.
  // Component types are therefore registered and the scene objects created before Show.
  void SetUp() override {
    ScreensFixture::SetUp();
    RegisterAudioComponents();
    RegisterScreenComponents();
    RegisterMatchComponents();
    engine.AddSystem(&audio);
    run = GameObject::Create("GameView")->AddComponent<test::RecordingRunReports>();
    camera = &GameObject::Create("MainCamera")->transform();
    target = &GameObject::Create("MainCameraTarget")->transform();
    target->SetPosition(Vec3(3, 4, 5));
    ui = UIManager::Instance();
    popup = dynamic_cast<MultiStartPopup*>(
        ui->Show(MultiStartPopup::GetViewName(), Options().Set("exit", LambdaFunc([this] { ++exits; }))));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->imgBg && popup->imgCount1 && popup->imgCount2 && popup->imgCount3)
        << "the shipped template has every widget";
  }
  // Runs the game on until `seconds` of game time since the count-down opened.
  void RunTo(float seconds) {
    // The half frame absorbs the rounding of added frames. For 0.15 it runs at 0, 0.05 and 0.1,
    // then stops, as 0.175 is past the goal even if elapsed is slightly off.
    while (elapsed + kFrame / 2 < seconds) {
      engine.Frame(kFrame);
      // Game time grows by the scaled frame, so with the time scale at 0 this loop would never
      // end.
      elapsed += kFrame * Time::timeScale();
    }
  }
  // Takes steps 0 to 2. The vector is temporary, but the reference is to the image itself, which
  // lives on in the popup.
  ui::Image& Count(int step) const {
    return *std::vector<ui::Image*>{popup->imgCount1.Get(), popup->imgCount2.Get(), popup->imgCount3.Get()}[step];
  }
  float Alpha(int step) const { return Count(step).color().a; }
  float Scale(int step) const { return Count(step).transform().localScale().x; }
  bool Showing() const { return ui->IsTopView(MultiStartPopup::GetViewName()); }
  // How far into its clip the effect is, or -1 when it is not playing.
  static float PlayedFor(const char* sound) {
    AudioSource* source = AudioManager::Instance()->GetSFX(sound);
    return source ? source->time() : -1.f;
  }

  AudioSystem audio{std::make_unique<NullAudioBackend>()};
  test::RecordingRunReports* run = nullptr;
  Transform* camera = nullptr;
  Transform* target = nullptr;
  UIManager* ui = nullptr;
  MultiStartPopup* popup = nullptr;
  int exits = 0;
  float elapsed = 0;
};

// Each step has its own second: it fades in until 0.2 s, shrinks from 2 to 1 until 0.4 s, holds
// until 0.8 s, then fades out while growing to 3.
TEST_F(CountdownTest, EachStepPopsInHoldsAndBlowsAwayInItsOwnSecond) {
  for (int step = 0; step < 3; ++step) {
    EXPECT_EQ(Count(step).color(), Vec4(1, 1, 1, 0)) << "every image starts see-through white";
    EXPECT_EQ(Scale(step), 2);
  }
  // At a settled time of each step: the steps before it are blown up and gone, later ones wait.
  struct Settled {
    float at;
    int showing;
  };
  // Each time lies in the still stretch of its step, 0.4 to 0.8 s into its second. At 1.45 s the
  // first image is gone at scale 3, the second is full at scale 1 and the third waits unseen at
  // scale 2.
  for (const Settled s : {Settled{0.5f, 0}, Settled{0.75f, 0}, Settled{1.45f, 1}, Settled{2.6f, 2}}) {
    RunTo(s.at);
    SCOPED_TRACE(s.at);
    for (int step = 0; step < 3; ++step) {
      SCOPED_TRACE(step);
      const float alpha = step == s.showing ? 1.f : 0.f;
      const float scale = step < s.showing ? 3.f : step == s.showing ? 1.f : 2.f;
      EXPECT_NEAR(Alpha(step), alpha, 1e-4);
      EXPECT_NEAR(Scale(step), scale, 1e-4);
    }
  }
}

TEST_F(CountdownTest, AppearsInAFifthOfASecondBouncesDownToSizeAndVanishesGrowing) {
  RunTo(0.1f);
  EXPECT_GT(Alpha(0), 0);
  EXPECT_LT(Alpha(0), 1);
  // The shrink to size overshoots and comes back: it is at size early, then bounces up again.
  RunTo(0.15f);
  const float nearSize = Scale(0);
  RunTo(0.2f);
  EXPECT_NEAR(Alpha(0), 1, 1e-4) << "fully in after 0.2 s";
  float highest = Scale(0);
  // Goes frame by frame to catch the top of the bounce, which reading only the end at 0.4 s would
  // miss.
  while (elapsed + kFrame / 2 < 0.4f) {
    RunTo(elapsed + kFrame);
    highest = std::max(highest, Scale(0));
  }
  EXPECT_LT(nearSize, 1.1f);
  EXPECT_GT(highest, nearSize + 0.1f) << "a bounce, not a plain ease";
  EXPECT_NEAR(Scale(0), 1, 1e-4);
  // Halfway through the way out, so both alpha and scale must lie strictly between their end
  // values.
  RunTo(0.9f);
  EXPECT_GT(Alpha(0), 0);
  EXPECT_LT(Alpha(0), 1);
  EXPECT_GT(Scale(0), 1);
  EXPECT_LT(Scale(0), 3);
  EXPECT_NEAR(Alpha(1), 0, 1e-4) << "the next step waits for this one to go";
}

TEST_F(CountdownTest, EachStepSoundsAsItsFadeInEnds) {
  struct Beep {
    float fadeInEnd;
    const char* sound;
  };
  for (const Beep b : {Beep{0.2f, kCountSound}, Beep{1.2f, kCountSound}, Beep{2.2f, kGoSound}}) {
    SCOPED_TRACE(b.fadeInEnd);
    // At 1.15 s this also needs the first step's clip to be over, since the second step plays the
    // same sound.
    RunTo(b.fadeInEnd - kFrame);
    EXPECT_EQ(PlayedFor(b.sound), -1) << "not before the image is in";
    // 0.2 s has no exact binary form, so the edge may fall on either frame beside it.
    RunTo(b.fadeInEnd + kFrame);
    const float played = PlayedFor(b.sound);
    EXPECT_GE(played, 0) << "as the image is fully in";
    EXPECT_LE(played, 2 * kFrame + 1e-4);
  }
}

TEST_F(CountdownTest, ClosesAndStartsPlayOnceAfterThreeSeconds) {
  // The last frame before the end, so the close is pinned to the frame at 3 s.
  RunTo(2.95f);
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(Showing());
  RunTo(3.f);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(Showing());
  RunTo(5.f);
  EXPECT_EQ(exits, 1);
}

TEST_F(CountdownTest, ClosedEarlyItNeverStartsPlay) {
  RunTo(1.5f);
  ui->Hide(MultiStartPopup::GetViewName());
  // Counted after the hide, so a single further refresh from the closed popup would show.
  const int refreshes = run->refreshes;
  RunTo(4.f);
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(run->refreshes, refreshes);
}

TEST_F(CountdownTest, WaitsWhileTheGameClockStands) {
  Time::SetTimeScale(0);
  // These are 2 s of frames in which game time stands still. RunTo would not return here, and
  // elapsed rightly stays 0 for the full count below.
  engine.RunFrames(40, kFrame);
  EXPECT_EQ(Alpha(0), 0);
  EXPECT_EQ(Scale(0), 2);
  Time::SetTimeScale(1);
  RunTo(3.f);
  EXPECT_EQ(exits, 1) << "the full count-down once the clock runs";
}

TEST_F(CountdownTest, RefreshesTheRunAndHoldsTheCameraOnItsTargetEveryFrame) {
  for (int frame = 1; frame <= 10; ++frame) {
    // The target gets a new place and turn before each frame, so the camera matches only if it is
    // moved in that same frame.
    target->SetPositionAndRotation(Vec3(frame, 2, -frame), Math::Euler(0, 10.f * frame, 0));
    const int before = run->refreshes;
    RunTo(elapsed + kFrame);
    EXPECT_EQ(run->refreshes, before + 1);
    EXPECT_EQ(camera->position(), target->position());
    // The dot product of two unit quaternions is 1 when they are the same, which allows for
    // rounding where an exact comparison would not.
    EXPECT_NEAR(glm::dot(camera->rotation(), target->rotation()), 1, 1e-5);
  }
  RunTo(3.f);
  const int atEnd = run->refreshes;
  // Moves the target far off, so a camera that still followed it would be seen there.
  target->SetPosition(Vec3(50, 0, 0));
  RunTo(3.5f);
  EXPECT_EQ(run->refreshes, atEnd) << "nothing after the count-down";
  EXPECT_NE(camera->position(), target->position());
}

TEST_F(CountdownTest, TheBackKeyCannotSkipIt) {
  RunTo(1.f);
  // The key is down for one frame and then released, so the press falls within the second step.
  Input::InjectKey(KeyCode::Escape, true);
  RunTo(1.f + kFrame);
  Input::InjectKey(KeyCode::Escape, false);
  RunTo(1.5f);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(exits, 0);
  EXPECT_NEAR(Alpha(1), 1, 1e-4) << "the count goes on";
  RunTo(3.f);
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace holm
