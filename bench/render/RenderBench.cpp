// A 1280x720 frame of stage 10 as the game draws it: the chase camera, the mirrors and the HUD, on
// GLES offscreen, while the player's car drives through the traffic. Each frame ends in glFinish,
// so the time covers the rasteriser's work and not only the submission. The CPU column is the whole
// process's (the rasteriser threads included): on a busy machine it is the steadier figure. `threads` is the number of
// rasteriser threads a software renderer may use here.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "Stage10Drive.h"
#include "engine/core/Log.h"
#include "engine/render/RasteriserThreads.h"
#include "engine/render/RenderSystem.h"

using namespace holm;

namespace {

void BM_Stage10Frame720pGles(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::err);
  HeadlessGame game(Stage10Drive::Roots());
  std::unique_ptr<RenderSystem> system = RenderSystem::CreateOffscreen(1280, 720);
  if (!system) {
    state.SkipWithError("no offscreen OpenGL ES 3 context");
    return;
  }
  system->SetSceneScale(static_cast<float>(state.range(0)) / 100);
  Stage10Drive drive(game);
  drive.AttachRender(*system);
  drive.Start();
  for (auto _ : state) {
    if (drive.Frame()) {
      state.PauseTiming();
      drive.Start();
      state.ResumeTiming();
    }
    glFinish();
  }
  const FrameStats& stats = system->lastFrameStats();
  state.counters["threads"] = RasteriserThreads::Count();
  state.counters["scenePercent"] = static_cast<double>(state.range(0));
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["views"] = stats.views;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = stats.triangles;
  state.counters["playingShare"] = static_cast<double>(drive.playingFrames()) / std::max(drive.frames(), 1);
}

}  // namespace

// The argument is the 3-D view's resolution in percent of the screen's (the HUD stays full).
BENCHMARK(BM_Stage10Frame720pGles)
    ->Arg(100)
    ->Arg(75)
    ->Arg(60)
    ->Arg(50)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
