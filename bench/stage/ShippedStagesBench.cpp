// Building every shipped stage, the challenge and the races through the game's loader, one after the
// other in one headless game: the slowest and the median build, in milliseconds (each must stay
// within 30 ms). Templates are cached after the first stages, as they are in a session of play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "HeadlessGame.h"
#include "StageSource.h"
#include "engine/core/Log.h"

using namespace holm;

namespace {

void BM_BuildEveryShippedStage(benchmark::State& state) {
  Log::SetConsoleLevel(spdlog::level::err);
  std::vector<std::pair<GameMode, int>> stages;
  for (const auto& item :
       std::filesystem::directory_iterator(std::filesystem::path(HOLM_SOURCE_DIR) / "tools/stagegen/stages"))
    if (const auto mode = StageSource::ModeOfStem(item.path().stem().string())) stages.push_back(*mode);
  std::sort(stages.begin(), stages.end());
  HeadlessGame game({HOLM_ASSETS_DIR, HOLM_GENERATED_ASSETS_DIR});
  std::vector<double> ms;
  int slowest = 0;
  for (auto _ : state) {
    ms.clear();
    for (const auto& [mode, number] : stages) {
      game.LoadGameScene();
      const auto start = std::chrono::steady_clock::now();
      game.SetStage(mode, number);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      if (ms.back() >= *std::max_element(ms.begin(), ms.end())) slowest = number;
    }
  }
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  state.counters["stages"] = static_cast<double>(ms.size());
  state.counters["median_ms"] = sorted[sorted.size() / 2];
  state.counters["max_ms"] = sorted.back();
  state.counters["slowest"] = slowest;
}
BENCHMARK(BM_BuildEveryShippedStage)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
