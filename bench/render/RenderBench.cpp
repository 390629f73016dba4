// A 1280x720 frame of the bench scene (300 meshes, 200 particles, two mirror textures) on GLES,
// offscreen, with draw calls per frame. Each frame ends in glFinish, so the time covers the
// rasteriser's work and not only the submission.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include "RenderDemoScenes.h"
#include "engine/app/Engine.h"
#include "engine/render/RenderSystem.h"

using namespace holm;

namespace {

void RunFrames(benchmark::State& state, std::unique_ptr<RenderSystem> system, bool finish) {
  if (!system) {
    state.SkipWithError("no offscreen OpenGL ES 3 context");
    return;
  }
  RenderDemoScenes::Prepare();
  Engine engine;
  engine.AddSystem(system.get());
  RenderDemoScenes::BuildBenchScene();
  engine.RunFrames(3);
  for (auto _ : state) {
    engine.Frame(1 / 60.f);
    if (finish) glFinish();
  }
  const FrameStats& stats = system->lastFrameStats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["views"] = stats.views;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = stats.triangles;
  engine.RemoveSystem(system.get());
}

void BM_Frame720pGles(benchmark::State& state) { RunFrames(state, RenderSystem::CreateOffscreen(1280, 720), true); }

// The same scene walk with nothing drawn: what rendering costs the logic budget headless.
void BM_Frame720pNull(benchmark::State& state) { RunFrames(state, RenderSystem::CreateHeadless(1280, 720), false); }

}  // namespace

BENCHMARK(BM_Frame720pGles)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame720pNull)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(3)->ReportAggregatesOnly(true);
