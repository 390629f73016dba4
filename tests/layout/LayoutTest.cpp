// The source tree keeps its layers: every include and every game library link points down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "IncludeRules.h"

using namespace holm::layout;
namespace fs = std::filesystem;

namespace {

const fs::path kRoot = HOLM_SOURCE_DIR;

// A file that cannot be opened reads as empty text, which for the readme means no table and so a
// failure in TreeRules.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

IncludeRules TreeRules() {
  std::optional<IncludeRules> rules = IncludeRules::FromReadme(ReadFile(kRoot / "game/README.md"));
  // ADD_FAILURE marks the test as failed but lets it go on, so an empty order stands in for the
  // missing one.
  if (!rules) ADD_FAILURE() << "game/README.md has no table of the game's folders";
  return rules.value_or(IncludeRules({}));
}

std::string Report(const std::vector<Violation>& violations) {
  std::string report;
  for (const Violation& v : violations) report += v.Describe() + "\n";
  return report;
}

TEST(Layout, TheReadmeOrdersEveryGameFolder) {
  const IncludeRules rules = TreeRules();
  // Looks only at the immediate subfolders of game/, since the order names top-level game folders
  // and vehicle's own subfolders share its entry.
  for (const auto& entry : fs::directory_iterator(kRoot / "game")) {
    if (entry.is_directory()) {
      EXPECT_TRUE(rules.order().count(entry.path().filename().string()))
          << entry.path().filename() << " is missing from game/README.md";
    }
  }
}

TEST(Layout, EveryIncludeAndLinkOfTheTreePointsDown) {
  const IncludeRules rules = TreeRules();
  std::vector<Violation> violations;
  int checked = 0;
  for (const char* top : {"engine", "game", "app", "server", "tools"}) {
    // A top folder that does not exist is passed over here; the count after the walk catches a
    // root where too little was found.
    if (!fs::exists(kRoot / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / top)) {
      if (!entry.is_regular_file()) continue;
      // The rules split paths at '/' and expect them to start at the repository root, hence the
      // relative path in generic form.
      const std::string relative = fs::relative(entry.path(), kRoot).generic_string();
      const std::string extension = entry.path().extension().string();
      std::vector<Violation> found;
      if (extension == ".h" || extension == ".cpp")
        found = rules.CheckSource(relative, ReadFile(entry.path()));
      else if (entry.path().filename() == "CMakeLists.txt" && relative.rfind("game/", 0) == 0)
        found = rules.CheckLinks(relative, ReadFile(entry.path()));
      else
        continue;
      // Counts files that were really checked, not every file met; other kinds have already moved
      // on to the next entry.
      ++checked;
      violations.insert(violations.end(), found.begin(), found.end());
    }
  }
  // Without this lower bound, a wrong root or an empty walk would yield no violations and pass.
  EXPECT_GT(checked, 300) << "the walk found too few files under " << kRoot;
  EXPECT_TRUE(violations.empty()) << Report(violations);
}

// The rules themselves, on a small order of their own.
TEST(Layout, RulesCatchIncludesThatPointUpOrAcross) {
  // The numbers matter to the cases below: two vehicle subfolders tie at 3, and world to stage
  // goes up from 2 to 4. "extras" is left out so that it counts as unknown.
  const IncludeRules rules({{"data", 1}, {"world", 2}, {"vehicle", 3}, {"stage", 4}});
  struct Case {
    const char* file;
    const char* include;
    const char* rule;  // a part of the reported rule; null when the include is allowed
  };
  const Case cases[] = {
      {"game/world/Goal.cpp", "game/data/MetaInfo.h", nullptr},
      {"game/world/Goal.cpp", "game/world/Goal.h", nullptr},
      {"game/world/Goal.cpp", "engine/core/Log.h", nullptr},
      {"game/stage/GameView.cpp", "game/vehicle/car/Car.h", nullptr},
      {"game/vehicle/car/Car.cpp", "game/vehicle/car/Inputs.h", nullptr},
      {"game/world/Goal.cpp", "game/stage/GameView.h", "world (2) may use only the folders below it; stage is 4"},
      {"game/data/Meta.h", "game/world/Goal.h", "data (1) may use only"},
      {"game/vehicle/car/Car.cpp", "game/vehicle/controls/Gear.h", "share a place in the order"},
      {"game/world/Goal.cpp", "game/extras/Thing.h", "names no folder"},
      {"engine/scene/World.cpp", "game/data/MetaInfo.h", "engine/ may not include from game/"},
      {"game/world/Goal.cpp", "app/GameComponents.h", "game/ may not include from app/"},
      {"game/world/Goal.cpp", "tools/stagegen/Curve.h", "game/ may not include from tools/"},
      {"app/main.cpp", "tools/look/Looks.h", "app/ may not include from tools/"},
      {"tools/look/Looks.cpp", "app/GameComponents.h", nullptr},
  };
  for (const Case& c : cases) {
    // Names the failing pair in the output, since all the cases share the same assertions.
    SCOPED_TRACE(std::string(c.file) + " -> " + c.include);
    // The include under test is indented and sits on the third line, behind a comment and a system
    // include that must be ignored. This also tests the line count, expected below as ":3".
    const std::string text = "// a file\n#include <vector>\n  #include \"" + std::string(c.include) + "\"\n";
    const std::vector<Violation> found = rules.CheckSource(c.file, text);
    if (!c.rule) {
      EXPECT_TRUE(found.empty()) << Report(found);
      continue;
    }
    // Must be an ASSERT: the next lines index found[0], which needs an element to exist.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].where, std::string(c.file) + ":3");
    EXPECT_NE(found[0].rule.find(c.rule), std::string::npos) << found[0].rule;
  }
}

TEST(Layout, RulesCatchLinksThatPointUp) {
  const IncludeRules rules({{"data", 1}, {"world", 2}, {"vehicle", 3}, {"stage", 4}});
  EXPECT_TRUE(
      rules.CheckLinks("game/world/CMakeLists.txt", "holm_module(NAME holm_game_world DEPS holm_game_data)").empty());
  // The forbidden library is named twice but must be reported once. The module's own name,
  // holm_game_world, also matches the library pattern and is allowed because both units are equal.
  const std::vector<Violation> up = rules.CheckLinks(
      "game/world/CMakeLists.txt", "holm_module(NAME holm_game_world DEPS holm_game_stage holm_game_stage)");
  ASSERT_EQ(up.size(), 1u) << Report(up);
  EXPECT_NE(up[0].rule.find("links holm_game_stage"), std::string::npos);
  // Checks that the underscore names become "vehicle/car" and "vehicle/controls": two units at
  // rank 3, so the link is refused. Were both reduced to "vehicle", they would be equal and
  // allowed.
  const std::vector<Violation> across = rules.CheckLinks(
      "game/vehicle/car/CMakeLists.txt", "holm_module(NAME holm_game_vehicle_car DEPS holm_game_vehicle_controls)");
  ASSERT_EQ(across.size(), 1u) << Report(across);
  EXPECT_NE(across[0].rule.find("share a place"), std::string::npos);
}

TEST(Layout, TheOrderIsReadFromTheReadmeTable) {
  const std::optional<IncludeRules> rules =
      IncludeRules::FromReadme("| # | Folder |\n|---|---|\n| 1 | `data` | things |\n| 2 | `shell` | more |\n");
  ASSERT_TRUE(rules.has_value());
  // Exact equality also shows that the heading and the dashes added no entries.
  EXPECT_EQ(rules->order(), (std::map<std::string, int>{{"data", 1}, {"shell", 2}}));
  // Text without a single matching row gives no rules at all, rather than rules with an empty
  // order.
  EXPECT_FALSE(IncludeRules::FromReadme("no table here").has_value());
}

}  // namespace
