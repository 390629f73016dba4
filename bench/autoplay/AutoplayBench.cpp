// A whole stage played by the autopilot in the headless game, from the start-up to the result, as
// `holmtrace --headless --autoplay N` plays it: wall time per run and game seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/AutoplayRun.h"
#include "app/GameComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/support/TempDir.h"

using namespace holm;

namespace {

void BM_AutoplayStage(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::err);
  double simulated = 0;
  double wall = 0;
  bool won = true;
  for (auto _ : state) {
    test::TempDir data;
    AppOptions options;
    options.headless = true;
    options.frames = AutoplayRun::kFrameBudget;
    options.dataDir = data.path();
    options.seed = 1;
    options.autoplay = std::to_string(state.range(0));
    const auto started = std::chrono::steady_clock::now();
    App app(options, {HOLM_SOURCE_DIR "/assets", HOLM_BINARY_DIR "/generated-assets"});
    if (!PrepareGame(app)) state.SkipWithError("no such stage");
    AutoplayRun* run = PrepareAutoplay(app, nullptr);
    Input::Reset();
    app.Run();
    if (run) run->Finish();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    simulated += Time::time();
    won = won && run && run->line().find("\"won\":true") != std::string::npos;
  }
  state.counters["realTimeFactor"] = wall > 0 ? simulated / wall : 0;
  state.counters["won"] = won ? 1 : 0;
}
// Stage 10 is the busiest of the stages there are: four traffic paths, lights, a limit and blocks.
BENCHMARK(BM_AutoplayStage)->Arg(10)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

}  // namespace
