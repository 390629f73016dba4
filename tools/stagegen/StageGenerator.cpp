/*
 * Drives a whole run: ReadSources parses and orders the sources, Generate lays out, writes, loads
 * back and bakes each stage, and the stage table is written last. With several jobs the stages are
 * divided among forked processes. A worker's error list is its own copy, so it prints its lines
 * and tells the parent only through its exit status. The first stage that fails ends its share,
 * and the table is then not written.
 */
#include "StageGenerator.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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
#include "game/world/GhostObject.h"

namespace holm {

namespace {

// A file that cannot be opened yields an empty string, which StageSource::Parse reports as not
// being a JSON object.
std::string ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// At the top level each child counts; deeper down only objects named "ArrowMObject" do. Two
// missions, one with an arrow beneath it, make 3.
int CountEntries(const Transform& group, bool nested) {
  int count = 0;
  for (const Transform* child : group.children()) {
    // A race's ghost joins the player's group; it is no entry of the description.
    if (child->gameObject().GetComponent<GhostObject>()) continue;
    if (!nested || child->gameObject().name == "ArrowMObject") ++count;
    count += CountEntries(*child, true);
  }
  return count;
}

}  // namespace

int StageGenerator::PlacedEntries(const Transform& group) { return CountEntries(group, false); }

bool StageGenerator::Run(int jobs) {
  const std::vector<StageSource> stages = ReadSources();
  // Nothing is written while any source has an error.
  if (!_errors.empty()) return false;
  if (!(jobs > 1 ? GenerateInWorkers(stages, jobs) : GenerateShare(stages, 0, 1))) return false;
  std::vector<StageSource> table;
  // ReadSources returns the stages by number without gaps, so row i of the table belongs to stage
  // i + 1. The table takes all of them, whatever Only selected.
  for (const StageSource& stage : stages)
    if (stage.mode == GameMode::GM_STAGE) table.push_back(stage);
  WriteText("Json/parserData/Stage_Table_List.json", StageTableText(table));
  return true;
}

bool StageGenerator::GenerateShare(const std::vector<StageSource>& stages, int share, int jobs) {
  // Share 1 of 3 takes the indexes 1, 4, 7 and so on. The selection is applied after the split, so
  // a worker may find nothing to do.
  for (size_t i = share; i < stages.size(); i += jobs)
    if ((_only.empty() || _only.contains(stages[i].Stem())) && !Generate(stages[i])) return false;
  return true;
}

// Each worker is a fresh process: the game's singletons and resource store are per process.
bool StageGenerator::GenerateInWorkers(const std::vector<StageSource>& stages, int jobs) {
  // Output still buffered here would be copied into each child and printed more than once.
  std::fflush(nullptr);
  std::vector<pid_t> workers;
  for (int share = 0; share < jobs; ++share) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      // Changes only the child's copy, giving each worker its own scratch folder (scratch/0,
      // scratch/1) so that parallel bakes do not overwrite one another.
      _paths.scratch /= std::to_string(share);
      const bool ok = GenerateShare(stages, share, jobs);
      for (const std::string& line : _errors.lines()) std::fprintf(stderr, "holm_stagegen: %s\n", line.c_str());
      // _exit does not flush the stdio buffers, so this has to happen first.
      std::fflush(nullptr);
      ::_exit(ok ? 0 : 1);
    }
    if (pid < 0) _errors.Add("cannot start a worker process");
    if (pid > 0) workers.push_back(pid);
  }
  // Each worker that did start is waited for, even after a failed fork. One killed by a signal has
  // not exited normally and counts as failed too.
  for (const pid_t pid : workers) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      _errors.Add("a worker process failed");
  }
  return _errors.empty();
}

std::vector<StageSource> StageGenerator::ReadSources() {
  // Stage mode first, by number; then the challenge and the races, by number.
  std::map<std::pair<GameMode, int>, std::filesystem::path> files;
  // The directory is listed in no particular order; the map's key sorts the files. Names that
  // ModeOfStem does not recognise are skipped without an error.
  for (const auto& item : std::filesystem::directory_iterator(_paths.sources)) {
    if (item.path().extension() != ".json") continue;
    if (const auto mode = StageSource::ModeOfStem(item.path().stem().string())) files[*mode] = item.path();
  }
  std::vector<StageSource> stages;
  // Advances for stage files only. Files 1, 2 and 4 stop at 4, where 3 is expected.
  int expected = 1;
  for (const auto& [mode, file] : files) {
    // The stage table is a list indexed by stage - 1: a gap would shift every later row.
    if (mode.first == GameMode::GM_STAGE && mode.second != expected++) {
      _errors.Add(file.string() + ": stages must be numbered 1 to N without gaps");
      break;
    }
    if (auto stage = StageSource::Parse(ReadFileText(file), mode.second, "stages/" + file.filename().string(), _errors,
                                        mode.first))
      stages.push_back(std::move(*stage));
  }
  if (files.empty()) _errors.Add(_paths.sources.string() + ": no stage sources");
  return stages;
}

bool StageGenerator::Generate(const StageSource& stage) {
  std::vector<std::filesystem::path> roots = _paths.assetRoots;
  // The output folder goes last, on top, so that loading back finds the files just written before
  // any of the same name in the asset roots.
  roots.push_back(_paths.output);
  HeadlessGame game(roots);
  StageAuthor author(game, _errors);
  const std::optional<nlohmann::ordered_json> description = author.Author(stage);
  if (!description) return false;
  WriteText(GameScene::GetStageDataPath(stage.mode, stage.number) + ".json", StageAuthor::Format(*description));
  // The loader reads a race's car-path info under the race's number, which is a stage's file: a
  // race keeps to traffic that needs none, and only the stage writes it.
  const bool ownsCarPaths = stage.mode != GameMode::GM_MULTI;
  // Car-path info of an earlier run must not reach the loader.
  if (ownsCarPaths) std::filesystem::remove(_paths.output / (CarPathList::ResourcePath(stage.number) + ".json"));
  // The store may still hold what was read before the files above changed; the load back must see
  // the new ones.
  ResourceStore::Get().ClearCache();
  if (!LoadBack(game, stage, *description)) return false;

  // Bakes from the groups that LoadBack has just rebuilt from the written description, so it
  // cannot be moved ahead of that call.
  const std::optional<CarPathList> records =
      CarPathBaker(_paths.scratch).Bake(stage.number, *game.group("Object"), *game.group("MissionObject"));
  if (records && ownsCarPaths) WriteText(CarPathList::ResourcePath(stage.number) + ".json", records->ToJson());
  ResourceStore::Get().ClearCache();
  return true;
}

bool StageGenerator::LoadBack(HeadlessGame& game, const StageSource& stage, const nlohmann::ordered_json& description) {
  const std::string where = "stage " + stage.Stem() + " as loaded";
  // Must exist before the scene loads, so that the loader's messages are captured.
  LogCapture log;
  if (!game.LoadGameScene() || !game.SetStage(stage.mode, stage.number)) {
    _errors.Add(where + ": the game scene cannot be loaded");
    return false;
  }
  // Every problem the loader finds in a description is logged against its path.
  const std::string source = GameScene::GetStageDataPath(stage.mode, stage.number) + ":";
  for (const std::string& line : log.Lines())
    if (line.find(source) != std::string::npos) _errors.Add(where + ": " + line);
  const std::pair<const char*, const char*> lists[] = {{"Plane", "InGamePlane"},
                                                       {"Object", "InGameObject"},
                                                       {"MissionObject", "InGameMissionObject"},
                                                       {"Player", "InGamePlayer"}};
  for (const auto& [group, list] : lists) {
    const Transform* placed = game.group(group);
    // The challenge keeps one of its missions (with the arrows that lead to it) at random.
    if (stage.mode == GameMode::GM_CHALLENGE && std::string(group) == "MissionObject") {
      if (!placed || placed->childCount() != 1) _errors.Add(where + ": the challenge does not keep one mission");
      continue;
    }
    // A missing group counts as 0 entries, which is an error unless its list is empty as well.
    const int count = placed ? PlacedEntries(*placed) : 0;
    if (count != static_cast<int>(description[list].size()))
      _errors.Add(where + ": " + group + " holds " + std::to_string(count) + " of the " +
                  std::to_string(description[list].size()) + " entries of " + list);
  }
  return _errors.empty();
}

void StageGenerator::WriteText(const std::filesystem::path& relative, const std::string& text) {
  const std::filesystem::path file = _paths.output / relative;
  // Opening an output stream does not create missing folders.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The two lists run in parallel, one element per stage: a goal stage with 100 gold and a parking
// stage with 50 give StageType [0,1] and Gold [100,50].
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
