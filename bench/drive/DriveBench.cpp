// Stage 10, the busiest of the first stages, in the headless game: one 60 Hz frame of logic,
// physics and the (null) rendering system with all its traffic moving and the player's car driving,
// and building the stage through the game's loader.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "HeadlessGame.h"
#include "Stage10Drive.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/world/CarPathFollowObject.h"
#include "game/world/RunPlayerCar.h"

using namespace holm;

namespace {

void BM_Stage10Frame(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::err);
  HeadlessGame game(Stage10Drive::Roots());
  const std::unique_ptr<RenderSystem> render = RenderSystem::CreateHeadless(1280, 720);
  Stage10Drive drive(game);
  drive.AttachRender(*render);
  drive.Start();
  for (auto _ : state) {
    if (drive.Frame()) {
      state.PauseTiming();
      drive.Start();
      state.ResumeTiming();
    }
  }
  state.counters["trafficCars"] = static_cast<double>(World::Current().FindObjectsOfType<CarPathFollowObject>().size());
  const RunPlayerCar* car = RunPlayerCar::Find();
  state.counters["carKmh"] = car ? car->GetSpeed() * 3.6f : -1;
  state.counters["playingShare"] = static_cast<double>(drive.playingFrames()) / std::max(drive.frames(), 1);
}
BENCHMARK(BM_Stage10Frame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Stage10SetStage(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::err);
  HeadlessGame game(Stage10Drive::Roots());
  game.LoadGameScene();
  game.SetStage(GameMode::GM_STAGE, Stage10Drive::kStage);  // warms the template cache
  game.engine().Frame(Stage10Drive::kFrame);
  for (auto _ : state) {
    game.SetStage(GameMode::GM_STAGE, Stage10Drive::kStage);
    state.PauseTiming();
    game.engine().Frame(Stage10Drive::kFrame);  // the loader's own wait; the old views go at its end
    state.ResumeTiming();
  }
  state.counters["objects"] = game.group("Object")->childCount();
}
BENCHMARK(BM_Stage10SetStage)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
