/*
 * Plays tweens through real engine frames and checks values, callbacks and handle states at chosen
 * frames. The fixture registers a tween manager with the engine, and a frame lasts 1/8 s, so a
 * one-second tween takes eight frames and sits exactly halfway after four. Callbacks made by Note
 * write names into a shared log, which shows their order and number. A Value is reached through a
 * getter and setter that point back at it, so it must outlive its running tween; tests that loop
 * over cases therefore kill tweens that could still be active.
 */
#include <functional>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

using namespace holm;
using namespace holm::test;
using Strings = std::vector<std::string>;

namespace {

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, PlaysFromTheNextFrameWithTheDefaultEaseAndCallsBackInOrder) {
  Value value;
  Tweener tween = value.To(10, 1)
                      .OnStart(Note("start"))
                      .OnUpdate(Note("update"))
                      .OnStepComplete(Note("step"))
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
  EXPECT_EQ(value.v, 0);
  EXPECT_TRUE(tween.IsPlaying());
  Frames(1);
  EXPECT_FLOAT_EQ(value.v, 10 * 0.234375f);  // out-quad at 1/8
  EXPECT_EQ(log, (Strings{"start", "update"}));
  Frames(3);
  EXPECT_FLOAT_EQ(value.v, 7.5f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
  Frames(4);
  EXPECT_EQ(value.v, 10);
  EXPECT_EQ(Noted("update"), 8);
  // The final frame still reports an update, then the finished cycle, the completion and last the
  // kill. Killing follows by itself here, which is why the handle is inactive and the manager
  // empty.
  EXPECT_EQ(Strings(log.end() - 4, log.end()), (Strings{"update", "step", "complete", "kill"}));
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartAndStartValuesAreReadWhenItEnds) {
  Value value;
  value.To(10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Note("start"));
  Frames(3);
  EXPECT_EQ(value.v, 0);
  EXPECT_TRUE(log.empty());
  // Changed during the delay of four frames. The fourth frame uses up the delay with no time left
  // over, so the tween starts from 5 without moving; two more frames give 5 + 0.25 * 5 = 6.25.
  value.v = 5;
  Frames(1);
  EXPECT_EQ(log, Strings{"start"});
  EXPECT_EQ(value.v, 5);
  Frames(2);
  EXPECT_FLOAT_EQ(value.v, 6.25f);
}

TEST_F(TweenTest, RelativeAndFromChooseStartAndEnd) {
  struct Case {
    const char* name;
    std::function<void(Tweener&)> setup;
    float shownAtOnce, middle, end;
  };
  // All cases begin with 2 and the argument 10. Relative makes the end 2 + 10 = 12. From swaps the
  // ends and shows the new start in the same call, before a frame has run.
  const Case cases[] = {
      {"absolute", [](Tweener&) {}, 2, 6, 10},
      {"relative", [](Tweener& t) { t.SetRelative(); }, 2, 7, 12},
      {"from", [](Tweener& t) { t.From(); }, 10, 6, 2},
      {"from relative", [](Tweener& t) { t.From(true); }, 12, 7, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Value value{2};
    Tweener tween = value.To(10, 1).SetEase(Ease::Linear);
    c.setup(tween);
    EXPECT_EQ(value.v, c.shownAtOnce);
    Frames(4);
    EXPECT_FLOAT_EQ(value.v, c.middle);
    Frames(4);
    EXPECT_EQ(value.v, c.end);
  }
}

TEST_F(TweenTest, LoopsRestartGoBackAndForthOrAddUp) {
  struct Sample {
    int frame;
    float value;
  };
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    std::vector<Sample> samples;  // 0 to 10 in 0.5 s = 4 frames per cycle
    int steps;
    bool activeAfter;
  };
  // At a boundary between cycles the new cycle already shows: restart reads 0 at frame 4, but 10
  // at frame 8, where no cycle follows. Incremental cycles begin where the last one ended, so
  // frame 6 is 10 + 5. The endless yoyo has done 104 / 4 = 26 cycles, an even number, and is back
  // at 0.
  const Case cases[] = {
      {"restart twice", 2, LoopType::Restart, {{2, 5}, {4, 0}, {6, 5}, {8, 10}}, 2, false},
      {"yoyo twice", 2, LoopType::Yoyo, {{2, 5}, {4, 10}, {6, 5}, {8, 0}}, 2, false},
      {"incremental thrice", 3, LoopType::Incremental, {{2, 5}, {4, 10}, {6, 15}, {12, 30}}, 3, false},
      {"yoyo forever", -1, LoopType::Yoyo, {{2, 5}, {100, 10}, {102, 5}, {104, 0}}, 26, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Value value;
    Tweener tween = value.To(10, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete(Note("step"));
    int frame = 0;
    for (const Sample& s : c.samples) {
      // Sample frames count from the start of the case, so only the difference is run.
      Frames(s.frame - frame);
      frame = s.frame;
      EXPECT_FLOAT_EQ(value.v, s.value) << "at frame " << s.frame;
    }
    EXPECT_EQ(Noted("step"), c.steps);
    EXPECT_EQ(tween.IsActive(), c.activeAfter);
    if (c.activeAfter) {
      EXPECT_EQ(tween.CompletedLoops(), c.steps);
    }
    // The endless case is still running, and its setter points at a Value that goes away with this
    // iteration.
    tween.Kill();
  }
}

TEST_F(TweenTest, KillStopsWhereItIsCompleteJumpsToTheEnd) {
  struct Case {
    const char* name;
    std::function<void(Tweener&, Transform&)> act;
    bool autoKill;
    float value;
    int completes, kills;
    bool active;
  };
  // Each action comes at the halfway value 5. Killing leaves the value there and completing moves
  // it to 10. With automatic killing off, a completed tween stays active without playing, and no
  // kill is reported.
  const Case cases[] = {
      {"kill", [](Tweener& t, Transform&) { t.Kill(); }, true, 5, 0, 1, false},
      {"kill completing", [](Tweener& t, Transform&) { t.Kill(true); }, true, 10, 1, 1, false},
      {"complete", [](Tweener& t, Transform&) { t.Complete(); }, true, 10, 1, 1, false},
      {"complete, kept", [](Tweener& t, Transform&) { t.Complete(); }, false, 10, 1, 0, true},
      {"kill by target", [](Tweener&, Transform& target) { EXPECT_EQ(Tween::Kill(&target), 1); }, true, 5, 0, 1, false},
      {"complete by target", [](Tweener&, Transform& target) { EXPECT_EQ(Tween::Complete(&target), 1); }, true, 10, 1,
       1, false},
  };
  GameObject* holder = GameObject::Create("holder");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Value value;
    Tweener tween = value.To(10, 1)
                        .SetEase(Ease::Linear)
                        .SetTarget(&holder->transform())
                        .SetAutoKill(c.autoKill)
                        .OnComplete(Note("complete"))
                        .OnKill(Note("kill"));
    Frames(4);
    c.act(tween, holder->transform());
    EXPECT_EQ(value.v, c.value);
    // Four more frames would have finished the tween, so an unchanged value shows that it really
    // stopped.
    Frames(4);
    EXPECT_EQ(value.v, c.value);
    EXPECT_EQ(Noted("complete"), c.completes);
    EXPECT_EQ(Noted("kill"), c.kills);
    EXPECT_EQ(tween.IsActive(), c.active);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Kill();
  }
}

TEST_F(TweenTest, KeptTweenRestartsAndForeverLoopsIgnoreComplete) {
  Value kept;
  Tweener tween = kept.To(10, 1).SetAutoKill(false);
  tween.Complete();
  EXPECT_TRUE(tween.IsComplete());
  // Restarting writes the start value back at once; the tween then needs its full eight frames
  // again.
  tween.Restart();
  EXPECT_EQ(kept.v, 0);
  EXPECT_TRUE(tween.IsPlaying());
  Frames(8);
  EXPECT_EQ(kept.v, 10);

  Value forever;
  Tweener looping = forever.To(10, 1).SetEase(Ease::Linear).SetLoops(-1);
  Frames(2);
  // An endless tween has no end to jump to, so the call changes nothing: the value stays at 2/8 of
  // the way and playing goes on.
  looping.Complete();
  EXPECT_FLOAT_EQ(forever.v, 2.5f);
  EXPECT_TRUE(looping.IsPlaying());
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOnFromThere) {
  Value value;
  Tweener tween = value.To(10, 1).SetEase(Ease::Linear);
  Frames(2);
  tween.Pause();
  Frames(4);
  EXPECT_FLOAT_EQ(value.v, 2.5f);
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  tween.Play();
  // The paused frames do not count: 2 + 5 = 7 of 8 frames have played, which gives 8.75, and the
  // next one finishes the tween.
  Frames(5);
  EXPECT_FLOAT_EQ(value.v, 8.75f);
  Frames(1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
  Value scaled, unscaled, halfScaled;
  scaled.To(10, 1).SetEase(Ease::Linear);
  unscaled.To(10, 1).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0);
  Frames(4);
  EXPECT_EQ(scaled.v, 0);
  EXPECT_FLOAT_EQ(unscaled.v, 5);
  // Made while time stands still, it has missed nothing compared with the first tween. Four frames
  // at half speed give both 0.25 s, while the unscaled one reaches its full second.
  halfScaled.To(10, 1).SetEase(Ease::Linear);
  Time::SetTimeScale(0.5f);
  Frames(4);
  EXPECT_FLOAT_EQ(scaled.v, 2.5f);
  EXPECT_FLOAT_EQ(halfScaled.v, 2.5f);
  EXPECT_EQ(unscaled.v, 10);
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
  GameObject* car = GameObject::Create("car");
  Tweener move = Tween::Move(car->transform(), Vec3(0, 0, 10), 1)
                     .OnUpdate(Note("update"))
                     .OnComplete(Note("complete"))
                     .OnKill(Note("kill"));
  Frames(2);
  // A target's death is no completion and no requested kill, so neither callback may run; the
  // tween just disappears from the manager.
  Destroy(car);  // at the end of the frame: one more update first
  Frames(3);
  EXPECT_EQ(log, (Strings{"update", "update", "update"}));
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, FindsTweensByTarget) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  // The transform helpers register the transform as the target themselves, which is what lets one
  // call find and kill both tweens on it.
  Tween::Scale(a->transform(), 2, 1);
  Tween::LocalMove(a->transform(), Vec3(1), 1);
  Tweener onB = Tween::Scale(b->transform(), 2, 1);
  EXPECT_TRUE(Tween::IsTweening(&a->transform()));
  EXPECT_FALSE(Tween::IsTweening(a));  // the object itself is not the target
  EXPECT_EQ(Tween::Kill(&a->transform()), 2);
  EXPECT_FALSE(Tween::IsTweening(&a->transform()));
  EXPECT_EQ(Tween::Kill(&a->transform()), 0);
  EXPECT_TRUE(onB.IsPlaying());
}

// A graphic with a colour and a group with an alpha, as the UI toolkit has them.
struct Swatch : Object {
  Vec4 c{1, 1, 1, 1};
  Vec4 color() const { return c; }
  void SetColor(const Vec4& v) { c = v; }
};
// Unlike Swatch it does not derive from Object; the fade helper takes it on the strength of
// alpha() and SetAlpha.
struct Group {
  float a = 0;
  float alpha() const { return a; }
  void SetAlpha(float v) { a = v; }
};

TEST_F(TweenTest, TransformColourAndAlphaHelpers) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition(Vec3(10, 0, 0));
  GameObject* child = GameObject::Create("child", &parent->transform());
  Transform& t = child->transform();
  t.SetLocalEulerAngles(Vec3(0, 350, 0));
  // Move works on the world position: with the parent at x = 10 the child goes from 10 to 20, so
  // it passes 15 and ends at local x = 10. The three tweens can share the transform because each
  // writes a different part of it.
  Tween::Move(t, Vec3(20, 0, 0), 1).SetEase(Ease::Linear);
  Tween::Scale(t, 2, 1).SetEase(Ease::Linear);
  Tween::LocalRotate(t, Vec3(0, 10, 0), 1).SetEase(Ease::Linear);
  Swatch swatch;
  Group group;
  Tween::Color(swatch, Vec4(0, 0, 1, 1), 1).SetEase(Ease::Linear);
  Tween::Fade(group, 1, 1).SetEase(Ease::Linear);
  Vec2 anchor(0);
  Tween::To<Vec2>([&] { return anchor; }, [&](const Vec2& v) { anchor = v; }, Vec2(4, -2), 1).SetEase(Ease::Linear);
  Frames(4);
  EXPECT_EQ(anchor, Vec2(2, -1));
  EXPECT_NEAR(t.position().x, 15, 1e-5);
  EXPECT_NEAR(t.localScale().y, 1.5f, 1e-6);
  // The shortest way from 350 to 10 degrees passes 0, not 180.
  EXPECT_LT(Math::Angle(t.localRotation(), Math::Euler(0, 0, 0)), 0.01f);
  EXPECT_FLOAT_EQ(swatch.c.r, 0.5f);
  EXPECT_FLOAT_EQ(group.a, 0.5f);
  Frames(4);
  EXPECT_NEAR(t.localPosition().x, 10, 1e-5);
  EXPECT_EQ(t.localScale(), Vec3(2));
  EXPECT_LT(Math::Angle(t.localRotation(), Math::Euler(0, 10, 0)), 0.01f);
  EXPECT_EQ(swatch.c, Vec4(0, 0, 1, 1));

  // Fading a colour changes its alpha only.
  Tween::Fade(swatch, 0, 1);
  Frames(8);
  EXPECT_EQ(swatch.c, Vec4(0, 0, 1, 0));
}

TEST_F(TweenTest, RotateModes) {
  struct Case {
    const char* name;
    RotateMode mode;
    // For the beyond-360 mode the second vector is the angle to reach; for the two adding modes it
    // is the amount to turn.
    Vec3 from, by;
    int loops;
    Quat middle, end;
  };
  const Quat yaw90 = Math::Euler(0, 90, 0);
  // Going from 350 to 10 as plain numbers passes 180, not 0. Adding about local axes multiplies on
  // the right of the starting rotation, about world axes on the left. Three added loops of 120
  // degrees make a full turn, so the last case ends at no rotation.
  const Case cases[] = {
      {"beyond 360 takes the long way",
       RotateMode::FastBeyond360,
       {0, 350, 0},
       {0, 10, 0},
       1,
       Math::Euler(0, 180, 0),
       Math::Euler(0, 10, 0)},
      {"local axis add turns about its own axes",
       RotateMode::LocalAxisAdd,
       {0, 90, 0},
       {90, 0, 0},
       1,
       yaw90 * Math::Euler(45, 0, 0),
       yaw90 * Math::Euler(90, 0, 0)},
      {"world axis add turns about the world's",
       RotateMode::WorldAxisAdd,
       {0, 90, 0},
       {90, 0, 0},
       1,
       Math::Euler(45, 0, 0) * yaw90,
       Math::Euler(90, 0, 0) * yaw90},
      {"added loops go on turning",
       RotateMode::LocalAxisAdd,
       {0, 0, 0},
       {0, 0, 120},
       3,
       Math::Euler(0, 0, 60),
       Math::Euler(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create("wheel");
    go->transform().SetLocalEulerAngles(c.from);
    Tween::LocalRotate(go->transform(), c.by, 1, c.mode).SetEase(Ease::Linear).SetLoops(c.loops, LoopType::Incremental);
    Frames(4);
    EXPECT_LT(Math::Angle(go->transform().localRotation(), c.middle), 0.01f);
    // Runs out the first cycle and any further ones: three loops need 4 + 8 * 2 = 20 more frames,
    // 24 in all.
    Frames(4 + 8 * (c.loops - 1));
    EXPECT_LT(Math::Angle(go->transform().localRotation(), c.end), 0.01f);
  }
}

TEST_F(TweenTest, TweensMadeByCallbacksStartWithTheNextFrame) {
  Value first, second;
  // The second tween is born inside the first frame but must not move in it. One frame later it
  // has played half of its two.
  first.To(1, kFrame).OnComplete([&] { second.To(1, 2 * kFrame).SetEase(Ease::Linear); });
  Frames(1);
  EXPECT_EQ(first.v, 1);
  EXPECT_EQ(second.v, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(second.v, 0.5f);
}

TEST_F(TweenTest, HandlesStaySafeAfterTheTweenAndTheManagerAreGone) {
  Value value;
  Tweener done = value.To(10, kFrame);
  Frames(1);
  Tweener empty;
  // One handle outlived its tween and the other never had one. Both must accept every call without
  // effect: no value changes and no callback is kept.
  for (Tweener* t : {&done, &empty}) {
    t->SetEase(Ease::InBack).SetLoops(3).SetRelative().OnComplete(Note("late"));
    t->Restart();
    t->Play();
    t->Complete();
    t->Kill(true);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(t->Elapsed(), 0);
  }
  Frames(2);
  EXPECT_EQ(value.v, 10);
  EXPECT_TRUE(log.empty());

  Tweener orphan;
  {
    // A newer manager takes over while it exists, so the orphan belongs to it and dies with it.
    // Afterwards the fixture's manager must be the current one again.
    TweenManager inner;
    orphan = value.To(0, 1);
    EXPECT_TRUE(orphan.IsActive());
  }
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_EQ(TweenManager::Current(), &tweens);
}

// A plain test without the fixture, as that would register a manager. Creating a tween must still
// return a handle that can be asked about its state, with the value left alone and the reason
// logged.
TEST(TweenWithoutManager, MakesNothingAndSaysSo) {
  Engine engine;
  LogCapture capture;
  Log::ResetOnce();
  Value value;
  Tweener tween = value.To(1, 1);
  engine.RunFrames(10);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(value.v, 0);
  EXPECT_TRUE(capture.Contains("no tween manager"));
}

}  // namespace
