/*
 * Plays sequences frame by frame and compares values, logged callbacks and handle state at chosen
 * moments on the timeline. Each test builds its whole sequence first, then advances it in frames
 * of 1/8 s, since a sequence takes no more entries once it has started. Callbacks write into the
 * fixture's log, which shows both how often and in what order they ran.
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

class SequenceTest : public TweenFixture {
 protected:
  // Runs from 0 to 1 without easing, so the value read is simply the fraction of the duration that
  // has passed.
  Tweener Linear(Value& value, float duration) { return value.To(1, duration).SetEase(Ease::Linear); }
};

// Append goes to the end of the whole timeline, not to the end of the last tween: after the Join
// the end is at 1, although a is over at 0.5. Insert and InsertCallback take absolute times and
// leave that end alone when they fit inside it.
TEST_F(SequenceTest, PlacesTweensIntervalsAndCallbacksOnOneTimeline) {
  Value a, b, c, d;
  Sequence sequence = Tween::NewSequence();
  sequence
      .Append(Linear(a, 0.5f).OnComplete(Note("a done")))  // 0 .. 0.5
      .Join(Linear(b, 1))                                  // 0 .. 1
      .AppendInterval(0.25f)                               // 1 .. 1.25
      .AppendCallback(Note("callback at 1.25"))
      .Append(Linear(c, 0.5f))  // 1.25 .. 1.75
      .InsertCallback(0.25f, Note("callback at 0.25"))
      .Insert(0.5f, Linear(d, 0.25f))  // 0.5 .. 0.75
      .OnUpdate(Note("update"))
      .OnComplete(Note("complete"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.75f);

  Frames(2);  // 0.25
  EXPECT_FLOAT_EQ(a.v, 0.5f);
  EXPECT_FLOAT_EQ(b.v, 0.25f);
  EXPECT_EQ(Noted("callback at 0.25"), 1);
  Frames(2);  // 0.5
  EXPECT_EQ(a.v, 1);
  EXPECT_EQ(Noted("a done"), 1);
  // Exactly at its start time a nested tween has made no progress yet, so d is still 0 here and
  // reaches 1 two frames later.
  EXPECT_EQ(d.v, 0);
  Frames(2);  // 0.75
  EXPECT_EQ(d.v, 1);
  EXPECT_FLOAT_EQ(b.v, 0.75f);
  Frames(3);  // 1.125
  EXPECT_EQ(Noted("callback at 1.25"), 0);
  Frames(1);  // 1.25
  EXPECT_EQ(Noted("callback at 1.25"), 1);
  EXPECT_EQ(c.v, 0);
  Frames(2);  // 1.5
  EXPECT_FLOAT_EQ(c.v, 0.5f);
  Frames(2);  // 1.75
  EXPECT_EQ(c.v, 1);
  // One update per frame, not per nested tween: 1.75 s / 0.125 s = 14.
  EXPECT_EQ(Noted("update"), 14);
  EXPECT_EQ(Noted("complete"), 1);
  EXPECT_EQ(Noted("callback at 0.25") + Noted("callback at 1.25") + Noted("a done"), 3);
  EXPECT_FALSE(sequence.IsActive());
}

// Relative moves must keep the start found in the first cycle or return to it exactly; otherwise
// small errors would pile up over the cycles.
TEST_F(SequenceTest, RelativeMovesThereAndBackLoopForeverWithoutDrift) {
  GameObject* car = GameObject::Create("car");
  Transform& t = car->transform();
  t.SetPosition(Vec3(3, 0, 5));
  Sequence patrol = Tween::NewSequence();
  patrol.AppendInterval(0.25f)
      .Append(Tween::Move(t, Vec3(0, 0, 2), 0.5f).SetRelative().SetEase(Ease::InOutSine))
      .AppendInterval(0.25f)
      .Append(Tween::Move(t, Vec3(0, 0, -2), 0.5f).SetRelative().SetEase(Ease::InOutSine))
      .SetLoops(-1);
  struct Sample {
    int frame;
    float z;
  };
  // A cycle lasts 1.5 s, or 12 frames: wait 2, move 4, wait 2, move back 4. Frame 1444 is 120
  // cycles plus 4 frames, the middle of the first move, so z is 6 as at frame 4; frame 1452 is 121
  // full cycles, back at 5.
  const Sample samples[] = {{2, 5}, {4, 6}, {6, 7}, {8, 7}, {10, 6}, {12, 5}, {16, 6}, {1444, 6}, {1452, 5}};
  int frame = 0;
  for (const Sample& s : samples) {
    Frames(s.frame - frame);
    frame = s.frame;
    EXPECT_NEAR(t.position().z, s.z, 1e-4) << "at frame " << s.frame;
  }
  EXPECT_EQ(t.position().x, 3);
  EXPECT_TRUE(patrol.IsPlaying());
}

TEST_F(SequenceTest, RestartLoopsStartOverAndCallBackEveryCycle) {
  GameObject* cart = GameObject::Create("cart");
  Transform& t = cart->transform();
  Sequence sequence = Tween::NewSequence();
  sequence.Append(Tween::Move(t, Vec3(0, 0, 4), 0.5f).SetRelative().SetEase(Ease::Linear))
      .AppendCallback(Note("hide"))
      .AppendInterval(0.25f)
      .AppendCallback(Note("show"))
      .SetLoops(3)
      .OnStepComplete(Note("cycle"));
  Frames(4);
  EXPECT_EQ(t.position().z, 4);
  EXPECT_EQ(log, Strings{"hide"});
  Frames(2);  // the second cycle begins back at the start
  EXPECT_EQ(t.position().z, 0);
  EXPECT_EQ(log, (Strings{"hide", "show", "cycle"}));
  // Frame 18 ends the third cycle of 6 frames. No further cycle begins, so the position stays at 4
  // and does not jump back to 0 as it did at frame 6.
  Frames(12);
  EXPECT_EQ(t.position().z, 4);
  EXPECT_EQ(Noted("hide"), 3);
  EXPECT_EQ(Noted("show"), 3);
  EXPECT_EQ(Noted("cycle"), 3);
  EXPECT_FALSE(sequence.IsActive());
}

// The callback sits on the turning point at 0.5 s, which belongs to both directions, yet it must
// run only once. One frame after the turn the time is back at 0.375 s, so a is 0.75.
TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
  Value a;
  Sequence sequence = Tween::NewSequence();
  sequence.Append(Linear(a, 0.5f)).AppendCallback(Note("at end")).SetLoops(2, LoopType::Yoyo);
  Frames(2);
  EXPECT_FLOAT_EQ(a.v, 0.5f);
  Frames(2);
  EXPECT_EQ(a.v, 1);
  EXPECT_EQ(Noted("at end"), 1);
  Frames(1);
  EXPECT_FLOAT_EQ(a.v, 0.75f);
  Frames(3);
  EXPECT_EQ(a.v, 0);
  EXPECT_EQ(Noted("at end"), 1);
  EXPECT_FALSE(sequence.IsActive());
}

// The sequence's ease bends the time fed to its nested tweens: half way, out-quad gives 0.75, and
// the linear nested tween shows just that.
TEST_F(SequenceTest, EaseAppliesToTheWholeTimelineAndDefaultsToLinear) {
  Value plain, eased;
  Tween::NewSequence().Append(Linear(plain, 1));
  Tween::NewSequence().Append(Linear(eased, 1)).SetEase(Ease::OutQuad);
  Frames(4);
  EXPECT_FLOAT_EQ(plain.v, 0.5f);
  EXPECT_FLOAT_EQ(eased.v, 0.75f);
}

TEST_F(SequenceTest, KillStopsWhereItIsCompleteRunsEverythingToTheEnd) {
  struct Case {
    const char* name;
    std::function<void(Sequence&)> act;
    float a, b;
    int callbacks, aCompletes, completes;
  };
  // Acts at 0.25 s, when a is half way and neither the callback nor b has been reached. A plain
  // kill leaves them so; completing also runs the callback and the nested OnComplete that were
  // still ahead. OnKill runs once in all three cases.
  const Case cases[] = {
      {"kill", [](Sequence& s) { s.Kill(); }, 0.5f, 0, 0, 0, 0},
      {"kill completing", [](Sequence& s) { s.Kill(true); }, 1, 1, 1, 1, 1},
      {"complete", [](Sequence& s) { s.Complete(); }, 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Value a, b;
    Tweener first = Linear(a, 0.5f).OnComplete(Note("a done"));
    Sequence sequence = Tween::NewSequence();
    sequence.Append(first)
        .AppendCallback(Note("callback"))
        .Append(Linear(b, 0.5f))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Frames(2);
    c.act(sequence);
    Frames(2);
    EXPECT_FLOAT_EQ(a.v, c.a);
    EXPECT_FLOAT_EQ(b.v, c.b);
    EXPECT_EQ(Noted("callback"), c.callbacks);
    EXPECT_EQ(Noted("a done"), c.aCompletes);
    EXPECT_EQ(Noted("complete"), c.completes);
    EXPECT_EQ(Noted("kill"), 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(first.IsActive());
  }
}

// The eight frames after the destruction last 1 s, longer than the 0.5 s timeline, so a sequence
// that went on would have logged its callback. Even OnKill stays silent, unlike after an explicit
// Kill.
TEST_F(SequenceTest, DestroyedNestedTargetEndsTheWholeSequenceQuietly) {
  GameObject* star = GameObject::Create("star");
  Sequence sequence = Tween::NewSequence();
  sequence.Append(Tween::Scale(star->transform(), 3, 0.5f))
      .AppendCallback(Note("callback"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Frames(1);
  DestroyImmediate(star);
  Frames(8);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhileTimeIsStopped) {
  Value value;
  // Only the sequence is set to unscaled time; the nested tween follows its sequence's clock.
  Tween::NewSequence().Append(Linear(value, 1)).SetUpdate(true);
  Time::SetTimeScale(0);
  Frames(4);
  EXPECT_FLOAT_EQ(value.v, 0.5f);
}

TEST_F(SequenceTest, BuildingRules) {
  LogCapture capture;
  Log::ResetOnce();
  Value a, b, c;
  Tweener nested = Linear(a, 0.5f).SetLoops(-1);
  Sequence sequence = Tween::NewSequence();
  // The first Append takes the tween but cuts its endless loop to a single cycle, and the second
  // refuses it as already nested. The duration of 0.5 rather than 1 shows both.
  sequence.Append(nested).Append(nested);
  EXPECT_TRUE(capture.Contains("cannot loop forever"));
  EXPECT_TRUE(capture.Contains("only a new tween"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);

  // A nested tween is played by its sequence only.
  nested.Kill();
  EXPECT_TRUE(nested.IsActive());
  EXPECT_TRUE(capture.Contains("controlled through its sequence"));

  Frames(1);
  sequence.Append(Linear(b, 1));
  EXPECT_TRUE(capture.Contains("already started"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
  Frames(3);
  EXPECT_EQ(a.v, 1);
  EXPECT_FALSE(nested.IsActive());

  // A nested sequence is fixed, so no sequence can end up inside itself.
  Sequence outer = Tween::NewSequence();
  Sequence inner = Tween::NewSequence();
  outer.Append(inner);
  inner.Append(outer);
  EXPECT_TRUE(capture.Contains("or is nested"));
  // Had inner accepted outer, the two would contain each other. Its duration of 0 shows that
  // nothing was added.
  EXPECT_FLOAT_EQ(inner.Duration(), 0);

  // A tween that has already played cannot join a sequence.
  Tweener played = Linear(c, 1);
  Frames(1);
  Tween::NewSequence().Append(played);
  // The refused tween is left as it was and goes on playing by itself.
  EXPECT_TRUE(played.IsPlaying());
}

}  // namespace
