#include "StageGenerator.h"

#include <fstream>
#include <map>
#include <sstream>

#include "CarPathBaker.h"
#include "HeadlessGame.h"
#include "StageAuthor.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "game/data/CarPathList.h"
#include "game/stage/GameScene.h"

namespace holm {

namespace {

std::string ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Placed entries of a group, the guide arrows the loader chained under other missions included.
int CountEntries(const Transform& group, bool nested) {
  int count = 0;
  for (const Transform* child : group.children()) {
    if (!nested || child->gameObject().name == "ArrowMObject") ++count;
    count += CountEntries(*child, true);
  }
  return count;
}

}  // namespace

bool StageGenerator::Run() {
  const std::vector<StageSource> stages = ReadSources();
  if (!_errors.empty()) return false;
  for (const StageSource& stage : stages)
    if (!Generate(stage)) return false;
  WriteText("Json/parserData/Stage_Table_List.json", StageTableText(stages));
  return true;
}

std::vector<StageSource> StageGenerator::ReadSources() {
  std::map<int, std::filesystem::path> files;
  for (const auto& item : std::filesystem::directory_iterator(_paths.sources)) {
    const std::string stem = item.path().stem().string();
    if (item.path().extension() != ".json" || stem.empty() || stem.find_first_not_of("0123456789") != std::string::npos)
      continue;
    files[std::stoi(stem)] = item.path();
  }
  std::vector<StageSource> stages;
  int expected = 1;
  for (const auto& [number, file] : files) {
    // The stage table is a list indexed by stage - 1: a gap would shift every later row.
    if (number != expected++) {
      _errors.Add(file.string() + ": stages must be numbered 1 to N without gaps");
      break;
    }
    if (auto stage = StageSource::Parse(ReadFileText(file), number, "stages/" + file.filename().string(), _errors))
      stages.push_back(std::move(*stage));
  }
  if (files.empty()) _errors.Add(_paths.sources.string() + ": no stage sources");
  return stages;
}

bool StageGenerator::Generate(const StageSource& stage) {
  std::vector<std::filesystem::path> roots = _paths.assetRoots;
  roots.push_back(_paths.output);
  HeadlessGame game(roots);
  StageAuthor author(game, _errors);
  const std::optional<nlohmann::ordered_json> description = author.Author(stage);
  if (!description) return false;
  WriteText(GameScene::GetStageDataPath(GameMode::GM_STAGE, stage.number) + ".json", StageAuthor::Format(*description));
  // Car-path info of an earlier run must not reach the loader.
  std::filesystem::remove(_paths.output / (CarPathList::ResourcePath(stage.number) + ".json"));
  ResourceStore::Get().ClearCache();
  if (!LoadBack(game, stage, *description)) return false;

  const std::optional<CarPathList> records =
      CarPathBaker(_paths.scratch).Bake(stage.number, *game.group("Object"), *game.group("MissionObject"));
  if (records) WriteText(CarPathList::ResourcePath(stage.number) + ".json", records->ToJson());
  ResourceStore::Get().ClearCache();
  return true;
}

bool StageGenerator::LoadBack(HeadlessGame& game, const StageSource& stage, const nlohmann::ordered_json& description) {
  const std::string where = "stage " + std::to_string(stage.number) + " as loaded";
  LogCapture log;
  if (!game.LoadGameScene() || !game.SetStage(GameMode::GM_STAGE, stage.number)) {
    _errors.Add(where + ": the game scene cannot be loaded");
    return false;
  }
  // Every problem the loader finds in a description is logged against its path.
  const std::string source = GameScene::GetStageDataPath(GameMode::GM_STAGE, stage.number) + ":";
  for (const std::string& line : log.Lines())
    if (line.find(source) != std::string::npos) _errors.Add(where + ": " + line);
  const std::pair<const char*, const char*> lists[] = {{"Plane", "InGamePlane"},
                                                       {"Object", "InGameObject"},
                                                       {"MissionObject", "InGameMissionObject"},
                                                       {"Player", "InGamePlayer"}};
  for (const auto& [group, list] : lists) {
    const Transform* placed = game.group(group);
    const int count = placed ? CountEntries(*placed, false) : 0;
    if (count != static_cast<int>(description[list].size()))
      _errors.Add(where + ": " + group + " holds " + std::to_string(count) + " of the " +
                  std::to_string(description[list].size()) + " entries of " + list);
  }
  return _errors.empty();
}

void StageGenerator::WriteText(const std::filesystem::path& relative, const std::string& text) {
  const std::filesystem::path file = _paths.output / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::string StageGenerator::StageTableText(const std::vector<StageSource>& stages) {
  nlohmann::ordered_json table;
  table["StageType"] = nlohmann::ordered_json::array();
  table["Gold"] = nlohmann::ordered_json::array();
  for (const StageSource& stage : stages) {
    table["StageType"].push_back(stage.missionKind);
    table["Gold"].push_back(stage.gold);
  }
  return "{\n  \"StageType\": " + table["StageType"].dump() + ",\n  \"Gold\": " + table["Gold"].dump() + "\n}\n";
}

}  // namespace holm
