// One frame of a busy stage (10,000 updating components, 1,000 running tweens, 1,000 waiting
// routines), and the tween and routine costs on their own.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace holm;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A script with a little work per frame.
class Spinner : public Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += 90 * Time::deltaTime(); }
};

// A distance check as the stage objects run it: every 0.2 s a short look at the transform.
Routine DistanceCheck(Transform* transform, float* nearest) {
  // Has no end of its own, so both pointers must stay valid for as long as the routine is resumed.
  for (;;) {
    // At 60 Hz, 0.2 s is about 12 frames. Routines started together also wake together, so most
    // frames resume none and roughly every twelfth resumes them all.
    co_await WaitForSeconds(0.2f);
    *nearest = std::min(*nearest, glm::length(transform->position()));
  }
}

Routine EveryFrame(int* count) {
  for (;;) {
    co_await NextFrame();
    ++*count;
  }
}

// The world each benchmark runs in: an engine with both systems, plus as many spinners, endless
// tweens and waiting routines as asked for.
struct Stage {
  Stage(int componentCount, int tweenCount, int routineCount) {
    // Both systems are added before any tween or routine is started.
    engine.AddSystem(&routines);
    engine.AddSystem(&tweens);
    for (int i = 0; i < componentCount; ++i) {
      GameObject* go = GameObject::Create("obj");
      spinners.push_back(go->AddComponent<Spinner>());
    }
    for (int i = 0; i < tweenCount; ++i)
      Tween::LocalMove(Holder(i).transform(), Vec3(0, 0, 10), 2).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    for (int i = 0; i < routineCount; ++i) Routines::Start(Holder(i), DistanceCheck(&Holder(i).transform(), &nearest));
    // A few untimed frames get first-frame work out of the way before measuring.
    engine.RunFrames(3, kFrame);
  }
  Component& Holder(int i) {
    // A stage built with no components still needs an owner for its tweens and routines, so one is
    // made on demand.
    if (spinners.empty()) spinners.push_back(GameObject::Create("holder")->AddComponent<Spinner>());
    // The index wraps: with 10,000 spinners, 1,000 tweens each get their own transform, while with
    // one spinner every index gives the same one.
    return *spinners[i % spinners.size()];
  }

  Engine engine;
  RoutineScheduler routines;
  TweenManager tweens;
  std::vector<Spinner*> spinners;
  // Shared by all distance checks; it starts huge so that the first real distance replaces it.
  float nearest = 1e9f;
};

void BM_BusyFrame(benchmark::State& state) {
  Stage stage(10000, 1000, 1000);
  for (auto _ : state) stage.engine.Frame(kFrame);
  // Tweens and routines here loop without end, so these counts show whether the full load was
  // still running after the last frame.
  state.counters["tweens"] = static_cast<double>(stage.tweens.activeCount());
  state.counters["routines"] = static_cast<double>(stage.routines.runningCount());
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// The same frame without tweens and routines, to see what they add.
void BM_ComponentsOnlyFrame(benchmark::State& state) {
  Stage stage(10000, 0, 0);
  for (auto _ : state) stage.engine.Frame(kFrame);
}
BENCHMARK(BM_ComponentsOnlyFrame)->Unit(benchmark::kMicrosecond);

void BM_TweensAdvance(benchmark::State& state) {
  // One spinner per tween, so no two tweens move the same transform.
  Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)), 0);
  for (auto _ : state) {
    // Moves the clock without running an engine frame, which keeps the spinners' updates out of
    // the measured time.
    Time::BeginFrame(kFrame);
    stage.tweens.Advance();
  }
}
BENCHMARK(BM_TweensAdvance)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Patrol traffic: looping sequences of waits and relative moves.
void BM_SequencesAdvance(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)), 0, 0);
  for (Spinner* s : stage.spinners) {
    Transform& t = s->transform();
    // One loop lasts 1 + 3 + 1 + 3 = 8 s, and the moves of +6 and -6 cancel out, so the objects
    // don't drift however long the benchmark runs.
    Tween::NewSequence()
        .AppendInterval(1)
        .Append(Tween::Move(t, Vec3(0, 0, 6), 3).SetRelative().SetEase(Ease::InOutSine))
        .AppendInterval(1)
        .Append(Tween::Move(t, Vec3(0, 0, -6), 3).SetRelative().SetEase(Ease::InOutSine))
        .SetLoops(-1);
  }
  for (auto _ : state) {
    Time::BeginFrame(kFrame);
    stage.tweens.Advance();
  }
}
BENCHMARK(BM_SequencesAdvance)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Both routine passes of a frame while every routine waits for time.
void BM_RoutinesWaiting(benchmark::State& state) {
  Stage stage(1, 0, 0);
  for (int i = 0; i < state.range(0); ++i)
    Routines::Start(stage.Holder(0), DistanceCheck(&stage.Holder(0).transform(), &stage.nearest));
  for (auto _ : state) {
    // The waits are measured in game time, so the clock has to advance for any of them to end.
    Time::BeginFrame(kFrame);
    stage.routines.Advance();
    stage.routines.EndOfFrame();
  }
}
BENCHMARK(BM_RoutinesWaiting)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RoutinesResumingEveryFrame(benchmark::State& state) {
  Stage stage(1, 0, 0);
  int count = 0;
  // Unlike the distance checks, each of these resumes on every frame, so this measures the cost of
  // resuming rather than of waiting.
  for (int i = 0; i < state.range(0); ++i) Routines::Start(stage.Holder(0), EveryFrame(&count));
  for (auto _ : state) {
    Time::BeginFrame(kFrame);
    stage.routines.Advance();
    stage.routines.EndOfFrame();
  }
  // Marks the count as used, so the increments can't be optimised away.
  benchmark::DoNotOptimize(count);
}
BENCHMARK(BM_RoutinesResumingEveryFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RoutineStartAndStop(benchmark::State& state) {
  Stage stage(1, 0, 0);
  int count = 0;
  // No scheduler pass comes between start and stop, so the loop measures setup and teardown alone.
  for (auto _ : state) Routines::Stop(Routines::Start(stage.Holder(0), EveryFrame(&count)));
}
BENCHMARK(BM_RoutineStartAndStop);

void BM_TweenMakeAndKill(benchmark::State& state) {
  Stage stage(1, 0, 0);
  Transform& t = stage.Holder(0).transform();
  for (auto _ : state) {
    Tween::LocalMove(t, Vec3(1), 1).SetEase(Ease::OutBack).Kill();
    // Has to be inside the loop, or killed tweens would pile up from one iteration to the next.
    stage.tweens.Advance();  // drops it
  }
}
BENCHMARK(BM_TweenMakeAndKill);

}  // namespace
