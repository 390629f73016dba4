// Start to lobby, headless: a fresh App on the game's assets runs the intro (start-up sequence,
// logo and fade at 1/60 s frames) until the lobby scene is active. Measured for a first start
// (empty data directory: the identifier is made and written) and for a later one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/launch/App.h"
#include "engine/core/Log.h"
#include "engine/template/TemplateSceneBuilder.h"
#include "game/screens/IntroScene.h"
#include "game/screens/MainScene.h"
#include "game/screens/ScreenComponents.h"
#include "game/stage/StageComponents.h"
#include "game/ui/GameUiComponents.h"
#include "game/world/WorldComponents.h"

using namespace holm;

namespace {

// The logo and its fade end at frame 210; the lobby is active by 212.
constexpr int kFramesToLobby = 215;

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "holm-startup-XXXXXX").string();
  return mkdtemp(pattern.data());
}

// One start of the game; false when the lobby was not reached.
bool StartToLobby(const std::filesystem::path& dataDir) {
  AppOptions options;
  options.headless = true;
  options.frames = kFramesToLobby;
  options.dataDir = dataDir;
  options.seed = 7;
  App app(options, {std::filesystem::path(HOLM_SOURCE_DIR) / "assets"});
  RegisterGameUiComponents();
  RegisterWorldComponents();
  RegisterStageComponents();
  RegisterScreenComponents();
  InstallTemplateSceneBuilder(app.engine().scenes());
  app.SetStartScene(IntroScene::GetScenePath());
  return app.Run() == 0 && app.engine().world().activeScene().path() == MainScene::GetScenePath();
}

void Run(benchmark::State& state, bool firstStart) {
  Log::SetConsoleLevel(spdlog::level::err);
  const std::filesystem::path root = MakeTempDir();
  int index = 0;
  for (auto _ : state) {
    const std::filesystem::path dataDir = root / (firstStart ? std::to_string(index++) : "later");
    if (!StartToLobby(dataDir)) {
      state.SkipWithError("the lobby was not reached");
      break;
    }
  }
  std::filesystem::remove_all(root);
}

void BM_StartToLobby_FirstStart(benchmark::State& state) { Run(state, true); }
void BM_StartToLobby_LaterStart(benchmark::State& state) { Run(state, false); }

}  // namespace

BENCHMARK(BM_StartToLobby_FirstStart)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartToLobby_LaterStart)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
