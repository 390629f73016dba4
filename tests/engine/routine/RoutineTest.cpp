/*
 * Checks how the scheduler steps coroutines within the frame: a started routine runs at once to
 * its first wait, then goes on between Update and LateUpdate, or after LateUpdate for an
 * end-of-frame wait. The fixture joins an engine, a scheduler and a host object whose Probe logs
 * its own callbacks, so the order of log lines places the routine steps. Small coroutines report
 * steps and flags through pointers, and a Tracker among their locals counts when their frames are
 * freed. Tests start them on a Probe, run frames, then read the log, the counters and the handle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"

using namespace holm;
using Strings = std::vector<std::string>;

namespace {

// Writes its Update and LateUpdate into a log so routine steps can be placed within the frame.
class Probe : public Behaviour {
 public:
  Strings* log = nullptr;
  std::function<void()> onUpdate;
  void Update() override {
    // The hook runs before the log line, so a routine started from it logs its first step ahead of
    // "Update".
    if (onUpdate) onUpdate();
    if (log) log->push_back("Update");
  }
  void LateUpdate() override {
    if (log) log->push_back("LateUpdate");
  }
};

// Counts its destruction, to see that a routine's frame (and its locals) was freed.
struct Tracker {
  int* destroyed;
  ~Tracker() { ++*destroyed; }
};

Routine Steps(Strings* log) {
  log->push_back("step1");
  co_await NextFrame();
  log->push_back("step2");
  co_await NextFrame();
  log->push_back("step3");
}

Routine WaitThen(Wait wait, bool* done) {
  co_await std::move(wait);
  *done = true;
}

Routine Loop(Wait wait, int* steps, int* destroyed) {
  Tracker tracker{destroyed};
  for (;;) {
    ++*steps;
    // Waits on a copy, so the original is still whole for the next round. The loop never ends by
    // itself: the tracker is destroyed only when the routine is stopped from outside.
    co_await Wait(wait);
  }
}

Routine Child(Strings* log, int frames, int* destroyed) {
  Tracker tracker{destroyed};
  log->push_back("child start");
  // With frames at 0 the child never suspends and ends within the step that awaited it.
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  log->push_back("child end");
}

Routine Parent(Strings* log, int* destroyed) {
  Tracker tracker{destroyed};
  log->push_back("parent start");
  co_await Child(log, 2, destroyed);
  log->push_back("parent after child");
  co_await Child(log, 0, destroyed);
  log->push_back("parent after instant child");
  co_await NextFrame();
  log->push_back("parent end");
}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddSystem(&scheduler);
    host = GameObject::Create("host");
    probe = host->AddComponent<Probe>();
    probe->log = &log;
  }

  // Frames run until `done`, or -1 if it never happens within `limit` frames.
  int FramesUntil(const bool& done, int limit = 2000) {
    for (int frame = 1; frame <= limit; ++frame) {
      engine.Frame(1.f / 60.f);
      if (done) return frame;
    }
    return -1;
  }

  Engine engine;
  RoutineScheduler scheduler;
  GameObject* host = nullptr;
  Probe* probe = nullptr;
  Strings log;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOnceAFrameBetweenUpdateAndLateUpdate) {
  RoutineHandle handle;
  probe->onUpdate = [&] {
    if (Time::frameCount() == 1) handle = Routines::Start(*probe, Steps(&log));
  };
  engine.Frame(1.f / 60.f);
  // Started inside Update: the first step ran at once, the next waits for the next frame.
  EXPECT_EQ(log, (Strings{"step1", "Update", "LateUpdate"}));
  EXPECT_TRUE(handle.IsRunning());
  log.clear();
  engine.Frame(1.f / 60.f);
  engine.Frame(1.f / 60.f);
  EXPECT_EQ(log, (Strings{"Update", "step2", "LateUpdate", "Update", "step3", "LateUpdate"}));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(scheduler.runningCount(), 0u);
}

TEST_F(RoutineTest, SecondsFollowTheirClock) {
  struct Case {
    const char* name;
    Wait wait;
    float timeScale;
    int frames;  // at 60 frames per second; -1 = never
  };
  // A frame adds 1/60 s times the scale to the scaled clock: 1 s at scale 0.1 takes 1 / (0.1 / 60)
  // = 600 frames, and at scale 0 the clock stands still. The realtime wait ignores the scale, so
  // 0.5 s is 30 frames either way.
  const Case cases[] = {
      {"scaled 1 s at scale 1", WaitForSeconds(1), 1.f, 60},
      {"scaled 0.25 s at scale 1", WaitForSeconds(0.25f), 1.f, 15},
      {"scaled 1 s at scale 0.1", WaitForSeconds(1), 0.1f, 600},
      {"scaled at scale 0 never ends", WaitForSeconds(0.1f), 0.f, -1},
      {"scaled 0 s still waits a frame", WaitForSeconds(0), 1.f, 1},
      {"real 0.5 s at scale 0", WaitForSecondsRealtime(0.5f), 0.f, 30},
      {"real 0.5 s at scale 0.1", WaitForSecondsRealtime(0.5f), 0.1f, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Time::SetTimeScale(c.timeScale);
    bool done = false;
    Routines::Start(*probe, WaitThen(c.wait, &done));
    EXPECT_EQ(FramesUntil(done), c.frames);
  }
}

TEST_F(RoutineTest, ScaledWaitPausedAtScaleZeroGoesOnWhenTimeRunsAgain) {
  Time::SetTimeScale(0);
  bool done = false;
  Routines::Start(*probe, WaitThen(WaitForSeconds(0.5f), &done));
  // Frames at scale 0 add nothing, so the full wait remains: 0.5 * 60 = 30 frames.
  engine.RunFrames(100);
  EXPECT_FALSE(done);
  Time::SetTimeScale(1);
  EXPECT_EQ(FramesUntil(done), 30);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateAndBeforeDeferredDestroys) {
  GameObject* victim = GameObject::Create("victim");
  Handle<GameObject> victimHandle(victim);
  bool victimAliveAtEndOfFrame = false;
  // State comes in as parameters, which are copied into the coroutine frame. Captures would stay
  // in the lambda object, which can be gone by the time a routine resumes.
  auto atEnd = [](Strings* lines, Handle<GameObject> watched, bool* alive) -> Routine {
    co_await WaitForEndOfFrame();
    lines->push_back("end of frame");
    *alive = static_cast<bool>(watched);
  };
  probe->onUpdate = [&] {
    if (Time::frameCount() != 1) return;
    // The victim is only marked here and goes at the end of the frame, after the end-of-frame
    // routines have run.
    Destroy(victim);
    Routines::Start(*probe, atEnd(&log, victimHandle, &victimAliveAtEndOfFrame));
  };
  engine.Frame(1.f / 60.f);
  EXPECT_EQ(log, (Strings{"Update", "LateUpdate", "end of frame"}));
  EXPECT_TRUE(victimAliveAtEndOfFrame);
  EXPECT_FALSE(victimHandle);
}

TEST_F(RoutineTest, ConditionsAreCheckedOncePerFrame) {
  bool flag = false;
  int checks = 0;
  bool untilDone = false, whileDone = false;
  auto flagIsSet = [&] {
    ++checks;
    return flag;
  };
  Routines::Start(*probe, WaitThen(WaitUntil(flagIsSet), &untilDone));
  Routines::Start(*probe, WaitThen(WaitWhile([&] { return !flag; }), &whileDone));
  engine.RunFrames(3);
  EXPECT_FALSE(untilDone || whileDone);
  // Start does not test the condition, so three frames make three checks. The fourth finds the
  // flag set and ends the wait.
  EXPECT_EQ(checks, 3);
  flag = true;
  engine.Frame(1.f / 60.f);
  EXPECT_TRUE(untilDone && whileDone);
  EXPECT_EQ(checks, 4);
}

TEST_F(RoutineTest, AwaitedRoutineRunsOnTopAndItsCallerGoesOnInTheFrameItEnds) {
  int destroyed = 0;
  Routines::Start(*probe, Parent(&log, &destroyed));
  EXPECT_EQ(log, (Strings{"parent start", "child start"}));
  log.clear();
  engine.Frame(1.f / 60.f);
  engine.Frame(1.f / 60.f);
  // The child's second wait ends in the second frame. The parent goes on within that same step,
  // and the child that waits zero frames runs from start to end inside it, so five routine lines
  // stand between one Update and its LateUpdate.
  EXPECT_EQ(log, (Strings{"Update", "LateUpdate", "Update", "child end", "parent after child", "child start",
                          "child end", "parent after instant child", "LateUpdate"}));
  EXPECT_EQ(destroyed, 2);  // both children freed as soon as their caller went on
  engine.Frame(1.f / 60.f);
  EXPECT_EQ(log.back(), "LateUpdate");
  EXPECT_EQ(log[log.size() - 2], "parent end");
  EXPECT_EQ(destroyed, 3);
}

TEST_F(RoutineTest, StoppingTheCallerFreesTheWholeStack) {
  int destroyed = 0;
  RoutineHandle handle = Routines::Start(*probe, Parent(&log, &destroyed));
  engine.Frame(1.f / 60.f);
  // The child still has one wait to go here, so its "child end" must never be logged.
  Routines::Stop(handle);
  EXPECT_EQ(destroyed, 2);  // child and parent
  engine.RunFrames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "child end"), 0);
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
  bool childDone = false, parentDone = false;
  RoutineHandle child = Routines::Start(*probe, WaitThen(WaitForSeconds(0.05f), &childDone));
  auto waitFor = [](RoutineHandle other, const bool* otherDone, bool* done) -> Routine {
    co_await other;
    *done = *otherDone;
  };
  Routines::Start(*probe, waitFor(child, &childDone, &parentDone));
  // 0.05 s is 3 frames, and the waiter goes on in the very frame the child ends. It copies
  // childDone only then, so a true value shows that it did not get ahead of the child.
  EXPECT_EQ(FramesUntil(parentDone), 3);
}

TEST_F(RoutineTest, StopsForGoodOnEveryWayOfLosingItsOwner) {
  struct Case {
    const char* name;
    // The lambdas below capture this, not host or probe, so they act on the objects the loop makes
    // for the current case.
    std::function<void(const RoutineHandle&)> stop;
    int stepsAfter;  // steps still run after the stop
  };
  const Case cases[] = {
      {"by handle", [](const RoutineHandle& h) { Routines::Stop(h); }, 0},
      {"stop all of the owner", [this](const RoutineHandle&) { Routines::StopAll(*probe); }, 0},
      {"object destroyed now", [this](const RoutineHandle&) { DestroyImmediate(host); }, 0},
      {"component destroyed now", [this](const RoutineHandle&) { DestroyImmediate(probe); }, 0},
      // A deferred destroy leaves the object alive for the rest of the frame.
      {"object destroyed at end of frame", [this](const RoutineHandle&) { Destroy(host); }, 1},
      {"object deactivated", [this](const RoutineHandle&) { host->SetActive(false); }, 0},
      {"parent deactivated",
       [this](const RoutineHandle&) { host->transform().parent()->gameObject().SetActive(false); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = GameObject::Create("parent");
    host = GameObject::Create("host", &parent->transform());
    probe = host->AddComponent<Probe>();
    int steps = 0, destroyed = 0;
    RoutineHandle handle = Routines::Start(*probe, Loop(NextFrame(), &steps, &destroyed));
    engine.Frame(1.f / 60.f);
    ASSERT_EQ(steps, 2);
    Handle<GameObject> hostHandle(host);
    c.stop(handle);
    // A Destroy between frames takes effect at the end of the next one, so that routine is still
    // running here and gets one more step: 2 + 1 = 3.
    EXPECT_EQ(handle.IsRunning(), c.stepsAfter > 0);
    engine.RunFrames(2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(handle.IsRunning());
    // Activating the objects again must not revive a stopped routine.
    parent->SetActive(true);
    if (hostHandle) hostHandle->SetActive(true);
    engine.RunFrames(2);
    EXPECT_EQ(steps, 2 + c.stepsAfter);
    DestroyImmediate(parent);
  }
  EXPECT_EQ(scheduler.runningCount(), 0u);
}

TEST_F(RoutineTest, DisabledBehaviourKeepsItsRoutines) {
  int steps = 0, destroyed = 0;
  RoutineHandle handle = Routines::Start(*probe, Loop(NextFrame(), &steps, &destroyed));
  probe->SetEnabled(false);
  engine.RunFrames(3);
  // Disabling the component, unlike deactivating its object, stops nothing: the first step and
  // three frames make 1 + 3 = 4.
  EXPECT_EQ(steps, 4);
  EXPECT_TRUE(handle.IsRunning());
  Routines::Stop(handle);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwner) {
  int after = 0, destroyed = 0;
  auto selfDestruct = [](GameObject* owner, int* steps, int* frees) -> Routine {
    Tracker tracker{frees};
    co_await NextFrame();
    // The owner goes while its routine is in the middle of a step. A coroutine frame cannot be
    // freed while its code is running, so the step runs on to the next co_await and the frame is
    // freed after that; the second increment is not reached.
    DestroyImmediate(owner);
    ++*steps;  // the step goes on to its next wait
    co_await NextFrame();
    ++*steps;
  };
  Routines::Start(*probe, selfDestruct(host, &after, &destroyed));
  engine.Frame(1.f / 60.f);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(destroyed, 1);
  engine.RunFrames(2);
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
  int after = 0, destroyed = 0;
  RoutineHandle self;
  auto stopSelf = [](RoutineHandle* handle, int* steps, int* frees) -> Routine {
    Tracker tracker{frees};
    co_await NextFrame();
    Routines::Stop(*handle);
    ++*steps;
    co_await NextFrame();
    ++*steps;
  };
  // The handle exists only once Start returns, so the routine gets a pointer to it. That works
  // because it reads the handle after its first wait, a frame later.
  self = Routines::Start(*probe, stopSelf(&self, &after, &destroyed));
  engine.Frame(1.f / 60.f);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(self.IsRunning());
  engine.RunFrames(2);
  EXPECT_EQ(after, 1);
}

Routine Restarting(Component* owner, Wait wait, int* count) {
  ++*count;
  co_await Wait(wait);
  // Starts its successor as its last act. If a pass also resumed routines started during it, a
  // wait that is already over, such as the met condition, would keep that pass going without end.
  Routines::Start(*owner, Restarting(owner, wait, count));
}

TEST_F(RoutineTest, EachRoutineRunsAtMostOncePerPass) {
  struct Case {
    const char* name;
    Wait wait;
  };
  const Case cases[] = {
      {"next frame", NextFrame()},
      {"end of frame", WaitForEndOfFrame()},
      {"condition already met", WaitUntil([] { return true; })},
      {"zero seconds", WaitForSeconds(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int looped = 0, restarted = 0, destroyed = 0;
    Routines::Start(*probe, Loop(c.wait, &looped, &destroyed));
    Routines::Start(*probe, Restarting(probe, c.wait, &restarted));
    engine.RunFrames(5);
    // One step at the start plus one in each of five frames gives 6, for the loop and the chain
    // alike.
    EXPECT_EQ(looped, 6);
    EXPECT_EQ(restarted, 6);
    // Left running, both would go on into the next case and write to counters that are out of
    // scope.
    Routines::StopAll(*probe);
  }
}

TEST_F(RoutineTest, RefusedOnAnInactiveObject) {
  LogCapture capture;
  host->SetActive(false);
  Strings steps;
  // Calling Steps only builds the coroutine; its body does not run before Start accepts it, so
  // steps stays empty.
  RoutineHandle handle = Routines::Start(*probe, Steps(&steps));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(capture.Contains("inactive"));
}

TEST_F(RoutineTest, SchedulerFreesWhatItStillHoldsAndHandsBackCurrent) {
  int steps = 0, destroyed = 0;
  {
    // Constructing a scheduler makes it the current one, so the routine goes to inner although the
    // fixture's scheduler is alive. Destroying inner frees the waiting routine and makes the
    // fixture's scheduler current again.
    RoutineScheduler inner;
    EXPECT_EQ(RoutineScheduler::Current(), &inner);
    Routines::Start(*probe, Loop(NextFrame(), &steps, &destroyed));
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(RoutineScheduler::Current(), &scheduler);
}

TEST_F(RoutineTest, ExceptionStopsTheRoutineAndItsCaller) {
  LogCapture capture;
  int destroyed = 0;
  bool callerWentOn = false;
  auto thrower = [](int* frees) -> Routine {
    Tracker tracker{frees};
    co_await NextFrame();
    throw std::runtime_error("bad step");
  };
  auto caller = [](Routine callee, bool* wentOn, int* frees) -> Routine {
    Tracker tracker{frees};
    // When the callee throws, the caller is not resumed past this line. Both frames are freed,
    // which makes two trackers, and the message goes to the log.
    co_await std::move(callee);
    *wentOn = true;
  };
  RoutineHandle handle = Routines::Start(*probe, caller(thrower(&destroyed), &callerWentOn, &destroyed));
  engine.RunFrames(2);
  EXPECT_FALSE(callerWentOn);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(capture.Contains("bad step"));
}

// A plain TEST has no fixture and hence no scheduler: Start returns a handle that is not running,
// and not even the first step is run.
TEST(RoutinesWithoutScheduler, StartIsRefusedWithALogLine) {
  Engine engine;
  LogCapture capture;
  Log::ResetOnce();
  auto* probe = GameObject::Create("host")->AddComponent<Probe>();
  Strings steps;
  EXPECT_FALSE(Routines::Start(*probe, Steps(&steps)).IsRunning());
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(capture.Contains("no routine scheduler"));
}

}  // namespace
