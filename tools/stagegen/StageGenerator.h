#pragma once
// Turns the authoring files of a folder into what the game reads: each stage's description, its
// car-path info, and the stage table rows, all from the same sources so they cannot disagree. Every
// written stage is loaded back through the game's own loader and must build without a problem.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ParamReader.h"
#include "StageSource.h"

namespace holm {

class HeadlessGame;
class Transform;

struct GeneratorPaths {
  std::filesystem::path sources;  // <n>.json authoring files
  std::filesystem::path output;   // receives Json/mapData/ and Json/parserData/Stage_Table_List.json
  // Where templates and road pieces come from, lowest first; `output` is mounted on top.
  std::vector<std::filesystem::path> assetRoots;
  std::filesystem::path scratch;  // stands in for the data folder while car paths are baked
};

class StageGenerator {
 public:
  explicit StageGenerator(GeneratorPaths paths) : _paths(std::move(paths)) {}

  // Every stage of the sources folder (numbered 1 to N without gaps, the challenge, the races
  // M01..), `jobs` processes at a time. False when anything failed; errors() says what (a worker
  // process prints its own).
  bool Run(int jobs = 1);
  // Lays out only these sources ("7", "challenge", "M03"); the stage table still covers all.
  void Only(std::set<std::string> stems) { _only = std::move(stems); }
  const SourceErrors& errors() const { return _errors; }
  static std::string StageTableText(const std::vector<StageSource>& stages);
  // Entries of a description list placed under `group`, the guide arrows the loader chained under
  // other missions included.
  static int PlacedEntries(const Transform& group);

 private:
  std::vector<StageSource> ReadSources();
  bool GenerateShare(const std::vector<StageSource>& stages, int share, int jobs);
  bool GenerateInWorkers(const std::vector<StageSource>& stages, int jobs);
  bool Generate(const StageSource& stage);
  bool LoadBack(HeadlessGame& game, const StageSource& stage, const nlohmann::ordered_json& description);
  void WriteText(const std::filesystem::path& relative, const std::string& text);

  GeneratorPaths _paths;
  SourceErrors _errors;
  std::set<std::string> _only;
};

}  // namespace holm
