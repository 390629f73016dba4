// The lobby over a stage table of 1000 stages, headless: opening it (the view, its stage list and
// the first pages), and one frame of UI work (the frame plus the canvases' layout and draw lists)
// while the stage list is flung, once its pool of pages is warm.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/progress/MainManager.h"
#include "game/screens/MainScene.h"
#include "game/screens/MainView.h"
#include "game/ui/UIManager.h"

using namespace holm;

namespace {

constexpr int kStages = 1000;
constexpr float kFrame = 1.f / 60.f;

// A resource root whose stage table has kStages stages of the four kinds.
class LargeTable {
 public:
  LargeTable() {
    std::string pattern = (std::filesystem::temp_directory_path() / "holm-lobby-XXXXXX").string();
    root = mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "Json/parserData");
    std::string types, gold;
    for (int i = 0; i < kStages; ++i) {
      types += (i ? "," : "") + std::to_string(i % 4);
      gold += (i ? "," : "") + std::to_string(100 + i);
    }
    std::ofstream(root / "Json/parserData/Stage_Table_List.json")
        << "{\"StageType\": [" << types << "], \"Gold\": [" << gold << "]}";
  }
  ~LargeTable() { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

struct Lobby {
  LargeTable table;
  HeadlessGame game{{std::filesystem::path(HOLM_SOURCE_DIR) / "assets",
                     std::filesystem::path(HOLM_BINARY_DIR) / "generated-assets", table.root}};
  bool Load() {
    Log::SetConsoleLevel(spdlog::level::err);
    MainManager* main = MainManager::Instance();
    main->isFirstMainView = false;
    main->GetUserInfo().starList = std::vector<int32_t>(480, 3);
    if (!game.engine().scenes().LoadScene(MainScene::GetScenePath())) return false;
    game.engine().RunFrames(2, kFrame);
    return main->GetTableStageCount() == kStages && view() != nullptr;
  }
  MainView* view() { return UIManager::Instance()->GetView<MainView>(); }
  void RebuildCanvases() {
    for (ui::Canvas* canvas : ui::Canvas::RootCanvasesInOrder()) canvas->Rebuild();
  }
};

void BM_OpenLobby(benchmark::State& state) {
  Lobby lobby;
  if (!lobby.Load()) {
    state.SkipWithError("the lobby did not open over the large table");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    UIManager::Instance()->Hide(MainView::GetViewName(), true);
    lobby.game.engine().RunFrames(1, kFrame);
    state.ResumeTiming();
    UIManager::Instance()->Show(MainView::GetViewName());
    lobby.game.engine().RunFrames(1, kFrame);
    lobby.RebuildCanvases();
  }
}
BENCHMARK(BM_OpenLobby)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FlingFrame(benchmark::State& state) {
  Lobby lobby;
  if (!lobby.Load()) {
    state.SkipWithError("the lobby did not open over the large table");
    return;
  }
  ScrollList_Stage* list = lobby.view()->scrollList.Get();
  // One fling through every page warms the pool.
  list->SetScrollPoint(0);
  for (int page = 0; page < ScrollList_Stage::PageCount(); ++page) {
    list->SetScrollPoint(list->itemLength() * static_cast<float>(page));
    list->Refresh();
  }
  const int warm = list->createdCount();
  float direction = 1;
  for (auto _ : state) {
    if (list->deltaPoint() == 0) {
      direction = -direction;
      list->SetDeltaPoint(direction * 150);
    }
    lobby.game.engine().RunFrames(1, kFrame);
    lobby.RebuildCanvases();
  }
  state.counters["pagesMadeAfterWarmUp"] = static_cast<double>(list->createdCount() - warm);
}
BENCHMARK(BM_FlingFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
