// The committed stages are exactly what the generator makes of their authoring files, and the
// designed authoring files are exactly what the designer makes of its design file. Laying out all
// thousand stages takes minutes, so the byte-for-byte check covers the hand-made stages, a spread of
// designed ones, the challenge and some races; every stage is loaded whole by the curriculum tests.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CurriculumSources.h"
#include "StageGenerator.h"
#include "tests/support/TempDir.h"

using namespace holm;
namespace fs = std::filesystem;

namespace {

const fs::path kAssets = HOLM_ASSETS_DIR;
const fs::path kSources = fs::path(HOLM_SOURCE_DIR) / "tools/stagegen/stages";

// Binary mode keeps line endings as they are, which the byte-for-byte comparison depends on. A
// file that can't be opened reads as empty text.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StageOutputTest, RegeneratingASampleGivesTheCommittedFilesByteForByte) {
  std::set<std::string> sample{"challenge", "M01", "M17", "M30"};
  for (int stage = 1; stage <= 10; ++stage) sample.insert(std::to_string(stage));
  for (int stage = 11; stage <= 1000; stage += 83) sample.insert(std::to_string(stage));
  sample.insert("1000");

  const test::TempDir outDir, dataDir;
  const fs::path& out = outDir.path();
  StageGenerator generator({kSources, out, {kAssets, HOLM_GENERATED_ASSETS_DIR}, dataDir.path()});
  generator.Only(sample);
  ASSERT_TRUE(generator.Run(4)) << (generator.errors().empty() ? "" : generator.errors().lines().front());

  std::vector<fs::path> files{"Json/parserData/Stage_Table_List.json"};
  for (const std::string& stem : sample) {
    files.push_back("Json/mapData/" + stem + ".json");
    if (stem[0] != 'M') files.push_back("Json/mapData/CarPath_" + (stem == "challenge" ? "0" : stem) + ".json");
  }
  for (const fs::path& file : files) {
    ASSERT_EQ(fs::exists(out / file), fs::exists(kAssets / file)) << file << ": made and committed differ";
    if (fs::exists(out / file)) {
      EXPECT_EQ(ReadAll(out / file), ReadAll(kAssets / file)) << file;
    }
  }
}

TEST(StageOutputTest, TheDesignWritesTheCommittedSourcesOfEveryDesignedStage) {
  SourceErrors errors;
  const auto designed = CurriculumSources::Design(fs::path(HOLM_SOURCE_DIR) / "tools/stagegen/design/curriculum.json",
                                                  {kAssets, HOLM_GENERATED_ASSETS_DIR}, errors);
  ASSERT_TRUE(designed) << (errors.empty() ? "" : errors.lines().front());
  EXPECT_EQ(designed->size(), 990u + 1u + 30u);
  for (const auto& [stem, text] : *designed) {
    SCOPED_TRACE(stem);
    EXPECT_EQ(text, ReadAll(kSources / (stem + ".json")));
  }
}

}  // namespace
