// Stage 10, the busiest of the first stages, in the headless game: one 60 Hz frame of logic and
// physics with all its traffic moving, and building the stage through the game's loader.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/stage/GameScene.h"
#include "game/stage/GameView.h"
#include "game/world/CarPathFollowObject.h"

using namespace holm;

namespace {

constexpr int kStage = 10;
constexpr float kFrame = 1.f / 60.f;

std::vector<std::filesystem::path> Roots() {
  return {std::filesystem::path(HOLM_SOURCE_DIR) / "assets", HOLM_GENERATED_ASSETS_DIR};
}

// Built and past its start sequence.
void StartStage(HeadlessGame& game) {
  Random::Global().Seed(10);
  game.LoadGameScene();
  game.SetStage(GameMode::GM_STAGE, kStage);
  game.engine().RunFrames(240, kFrame);  // the countdown and the cars' first steps
}

bool Playing(const HeadlessGame& game) {
  const GameView* view = game.loader() ? game.loader()->view() : nullptr;
  return view && view->GetGamePhase() == GamePhase::GP_PLAYING;
}

void BM_Stage10Frame(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::err);
  HeadlessGame game(Roots());
  StartStage(game);
  // The run's clock ends it after its time limit (and a stopped run pauses the traffic), so the
  // stage starts again, untimed, well before that.
  constexpr int kFramesPerRun = 40 * 60;
  int frames = 0, playingFrames = 0;
  for (auto _ : state) {
    if (++frames % kFramesPerRun == 0) {
      state.PauseTiming();
      StartStage(game);
      state.ResumeTiming();
    }
    game.engine().Frame(kFrame);
    playingFrames += Playing(game);
  }
  state.counters["trafficCars"] = static_cast<double>(World::Current().FindObjectsOfType<CarPathFollowObject>().size());
  state.counters["playingShare"] = static_cast<double>(playingFrames) / std::max(frames, 1);
}
BENCHMARK(BM_Stage10Frame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Stage10SetStage(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::err);
  HeadlessGame game(Roots());
  game.LoadGameScene();
  game.SetStage(GameMode::GM_STAGE, kStage);  // warms the template cache
  game.engine().Frame(kFrame);
  for (auto _ : state) {
    game.SetStage(GameMode::GM_STAGE, kStage);
    state.PauseTiming();
    game.engine().Frame(kFrame);  // the loader's own wait; the old views go at its end
    state.ResumeTiming();
  }
  state.counters["objects"] = game.group("Object")->childCount();
}
BENCHMARK(BM_Stage10SetStage)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
