// The committed stages are exactly what the generator makes of their authoring files, and each one
// builds in the game's loader with nothing skipped, the time limit it was written with and the
// mission kind its stage-table row promises.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "HeadlessGame.h"
#include "StageGenerator.h"
#include "engine/core/Log.h"
#include "game/data/JsonField.h"
#include "game/stage/GameScene.h"
#include "game/stage/GameView.h"
#include "game/stage/MapTool.h"
#include "tests/support/TempDir.h"

using namespace holm;
namespace fs = std::filesystem;

namespace {

const fs::path kAssets = HOLM_ASSETS_DIR;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<int> StageNumbers() {
  std::vector<int> numbers;
  for (const auto& item : fs::directory_iterator(fs::path(HOLM_SOURCE_DIR) / "tools/stagegen/stages"))
    if (item.path().extension() == ".json") numbers.push_back(std::stoi(item.path().stem().string()));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

TEST(StageOutputTest, RegeneratingTheSourcesGivesTheCommittedFilesByteForByte) {
  const test::TempDir outDir, dataDir;
  const fs::path& out = outDir.path();
  StageGenerator generator(
      {fs::path(HOLM_SOURCE_DIR) / "tools/stagegen/stages", out, {kAssets, HOLM_GENERATED_ASSETS_DIR}, dataDir.path()});
  ASSERT_TRUE(generator.Run()) << generator.errors().lines().front();

  std::vector<fs::path> files{"Json/parserData/Stage_Table_List.json"};
  for (int stage : StageNumbers()) {
    files.push_back("Json/mapData/" + std::to_string(stage) + ".json");
    files.push_back("Json/mapData/CarPath_" + std::to_string(stage) + ".json");
  }
  for (const fs::path& file : files) {
    ASSERT_EQ(fs::exists(out / file), fs::exists(kAssets / file)) << file << ": made and committed differ";
    if (fs::exists(out / file)) {
      EXPECT_EQ(ReadAll(out / file), ReadAll(kAssets / file)) << file;
    }
  }
}

TEST(StageOutputTest, EveryStageLoadsWholeWithTheMissionKindAndTimeOfItsTableRow) {
  const std::optional<Json> table = JsonField::Parse(ReadAll(kAssets / "Json/parserData/Stage_Table_List.json"));
  ASSERT_TRUE(table && table->is_object());
  const std::vector<int> numbers = StageNumbers();
  ASSERT_EQ((*table)["StageType"].size(), numbers.size());
  ASSERT_EQ((*table)["Gold"].size(), numbers.size());

  HeadlessGame game({kAssets, HOLM_GENERATED_ASSETS_DIR});
  for (int stage : numbers) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const std::optional<Json> description =
        JsonField::Parse(ReadAll(kAssets / ("Json/mapData/" + std::to_string(stage) + ".json")));
    ASSERT_TRUE(description);
    LogCapture log;
    ASSERT_TRUE(game.LoadGameScene());
    ASSERT_TRUE(game.SetStage(GameMode::GM_STAGE, stage));
    EXPECT_EQ(log.Count(GameScene::GetStageDataPath(GameMode::GM_STAGE, stage) + ":"), 0)
        << "the loader found problems in the description";
    EXPECT_EQ(game.group("Object")->childCount(), static_cast<int>((*description)["InGameObject"].size()));
    EXPECT_EQ(game.group("Player")->childCount(), 1);

    const auto* road = game.group("Plane")->gameObject().GetComponent<MapTool>();
    EXPECT_EQ(road->GetRemainTime(), (*description)["remainCount"].get<int>());
    GameView* view = game.loader()->view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->missionType(), (*table)["StageType"][stage - 1].get<int>());
    EXPECT_GT(view->remainMissionCount(), 0);
    EXPECT_GT((*table)["Gold"][stage - 1].get<int>(), 0);
  }
}

}  // namespace
