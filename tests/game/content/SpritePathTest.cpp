/*
 * Checks against the source tree's assets folder on disk, with no engine or resource store
 * running, that picture names lead to real files. One test walks the template JSON and gathers the
 * names found there, the other takes its names from the lobby's own functions and a fixed list.
 * Both end in the same lookup, so a name is a path relative to assets, written without its
 * extension.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "game/data/LANGUAGE.h"
#include "game/screens/MainView.h"
#include "game/screens/ScrollItem_Stage.h"

namespace holm {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(HOLM_SOURCE_DIR) / "assets";

// A sprite exists as a drawn source or as a picture file.
bool SpriteExists(const std::string& path) {
  // The extension is added to the string, so a name that holds a dot keeps its tail: "a/b.1" is
  // tried as "a/b.1.svg".
  for (const char* extension : {".svg", ".png", ".jpg"})
    if (fs::exists(kAssets / (path + extension))) return true;
  return false;
}

void CollectSprites(const nlohmann::json& node, std::set<std::string>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      // A "sprite" whose value is not a string adds nothing here, but the call below still
      // searches inside it.
      if (key == "sprite" && value.is_string()) out.insert(value.get<std::string>());
      CollectSprites(value, out);
    }
  } else if (node.is_array()) {
    for (const nlohmann::json& value : node) CollectSprites(value, out);
  }
}

TEST(SpritePaths, EverySpriteAShippedTemplateNamesExists) {
  std::set<std::string> missing;
  int templates = 0;
  for (const char* folder : {"UI", "Prefabs", "Scene", "TandrelUtil"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      // With exceptions off, broken JSON comes back as a discarded value, which lets the assertion
      // name the file.
      const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
      ASSERT_FALSE(tree.is_discarded()) << entry.path();
      ++templates;
      // A fresh set for each template reports a sprite used twice in it once, while two templates
      // lacking the same sprite give two lines.
      std::set<std::string> sprites;
      CollectSprites(tree, sprites);
      for (const std::string& sprite : sprites)
        if (!SpriteExists(sprite)) missing.insert(fs::relative(entry.path(), kAssets).string() + ": " + sprite);
    }
  }
  // Without this, folders holding no JSON would pass with nothing checked.
  EXPECT_GT(templates, 0);
  for (const std::string& line : missing) ADD_FAILURE() << "missing sprite " << line;
}

TEST(SpritePaths, EveryPictureTheLobbyChoosesInCodeExists) {
  std::vector<std::string> paths;
  for (int language = 0; language < 16; ++language) {
    paths.push_back(MainView::TitleImage(static_cast<LANGUAGE>(language)));
    paths.push_back(MainView::VideoRewardImage(static_cast<LANGUAGE>(language)));
  }
  const std::string m = "Sprites_2/00_main/";
  for (const char* face : {"main_bt_stage_lock", "main_bt_stage_unlock", "main_bt_stage_clear0", "main_bt_stage_clear1",
                           "main_bt_stage_clear2", "main_bt_stage_clear3", "main_stage_load1", "main_stage_load2",
                           "main_stage_load3", "main_stage_load4"})
    paths.push_back(m + face);
  for (int kind = -1; kind <= 4; ++kind) {
    paths.push_back(m + ScrollItem_Stage::MissionIcon(kind));
    paths.push_back(m + ScrollItem_Stage::MissionIcon(kind) + "_off");
  }
  for (const std::string& path : paths) EXPECT_TRUE(SpriteExists(path)) << path;
}

}  // namespace
}  // namespace holm
