// Stage 10, the busiest of the first stages, in the headless game: one 60 Hz frame of logic and
// physics with all its traffic moving and the player's car driving, and building the stage through
// the game's loader.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/stage/GameScene.h"
#include "game/stage/GameView.h"
#include "game/world/CarPathFollowObject.h"
#include "game/world/RunPlayerCar.h"

using namespace holm;

namespace {

constexpr int kStage = 10;
constexpr float kFrame = 1.f / 60.f;

std::vector<std::filesystem::path> Roots() {
  return {std::filesystem::path(HOLM_SOURCE_DIR) / "assets", HOLM_GENERATED_ASSETS_DIR};
}

constexpr float kCruise = 25 / 3.6f;  // units per second

void Tap(HeadlessGame& game, KeyCode key) {
  Input::InjectKey(key, true);
  game.engine().Frame(kFrame);
  Input::InjectKey(key, false);
  game.engine().Frame(kFrame);
}

// Built, past its start sequence, the lever in D.
void StartStage(HeadlessGame& game) {
  Input::Reset();
  Random::Global().Seed(10);
  game.LoadGameScene();
  game.SetStage(GameMode::GM_STAGE, kStage);
  game.engine().RunFrames(240, kFrame);  // the countdown and the cars' first steps
  Tap(game, KeyCode::Alpha4);
}

// The player's car rolls along lane 1 of the first straights at a steady pace.
void Cruise() {
  const RunPlayerCar* car = RunPlayerCar::Find();
  const bool wantThrottle = car && car->GetSpeed() < kCruise;
  if (Input::GetKey(KeyCode::W) != wantThrottle) Input::InjectKey(KeyCode::W, wantThrottle);
}

bool Playing(const HeadlessGame& game) {
  const GameView* view = game.loader() ? game.loader()->view() : nullptr;
  return view && view->GetGamePhase() == GamePhase::GP_PLAYING;
}

void BM_Stage10Frame(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::err);
  HeadlessGame game(Roots());
  StartStage(game);
  // The stage starts again, untimed, while the car is still on the first straights and well before
  // the run's clock could end it (a stopped run pauses the traffic).
  constexpr int kFramesPerRun = 15 * 60;
  int frames = 0, playingFrames = 0;
  for (auto _ : state) {
    if (++frames % kFramesPerRun == 0) {
      state.PauseTiming();
      StartStage(game);
      state.ResumeTiming();
    }
    Cruise();
    game.engine().Frame(kFrame);
    playingFrames += Playing(game);
  }
  state.counters["trafficCars"] = static_cast<double>(World::Current().FindObjectsOfType<CarPathFollowObject>().size());
  const RunPlayerCar* car = RunPlayerCar::Find();
  state.counters["carKmh"] = car ? car->GetSpeed() * 3.6f : -1;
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
