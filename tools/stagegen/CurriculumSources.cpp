/*
 * Turns one design file into the text of each designed authoring file, and can save the set to
 * disk. Design parses the JSON, measures the road pieces in a headless game and hands both results
 * to the designer, then collects its texts in a map by name. Write saves that map; when Design
 * fails it gets nullopt and touches no file.
 */
#include "CurriculumSources.h"

#include <fstream>
#include <sstream>

#include "CurriculumDesigner.h"
#include "HeadlessGame.h"
#include "RoadCatalog.h"
#include "StageSource.h"

namespace holm {

std::optional<std::map<std::string, std::string>> CurriculumSources::Design(
    const std::filesystem::path& designFile, const std::vector<std::filesystem::path>& roots, SourceErrors& errors) {
  std::ifstream in(designFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad or empty text gives a discarded value instead of a throw.
  const nlohmann::json design = nlohmann::json::parse(text.str(), nullptr, false);
  if (design.is_discarded()) {
    errors.Add(designFile.string() + ": not JSON");
    return std::nullopt;
  }
  // Declared outside the block because the designer keeps a pointer to it; the game is needed only
  // for measuring.
  RoadCatalog catalog;
  {
    HeadlessGame game(roots);
    if (!catalog.Measure(game, errors)) return std::nullopt;
  }
  const std::optional<CurriculumDesigner> designer = CurriculumDesigner::FromDesign(design, catalog, errors);
  if (!designer) return std::nullopt;
  std::map<std::string, std::string> files;
  for (int number = designer->first(); number <= designer->last(); ++number)
    files[std::to_string(number)] = CurriculumDesigner::SourceText(designer->Stage(number));
  files["challenge"] = CurriculumDesigner::SourceText(designer->Challenge());
  for (int race = 1; race <= 30; ++race) {
    // Mode and number decide the stem, so race 7 is filed as M07.
    StageSource named;
    named.mode = GameMode::GM_MULTI;
    named.number = race;
    files[named.Stem()] = CurriculumDesigner::SourceText(designer->Race(race));
  }
  return files;
}

bool CurriculumSources::Write(const std::filesystem::path& designFile, const std::vector<std::filesystem::path>& roots,
                              const std::filesystem::path& sources, SourceErrors& errors) {
  const auto files = Design(designFile, roots, errors);
  if (!files) return false;
  for (const auto& [name, text] : *files)
    std::ofstream(sources / (name + ".json"), std::ios::binary | std::ios::trunc) << text;
  return true;
}

}  // namespace holm
