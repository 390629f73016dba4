// Every template the game ships builds without a problem under the game's own component types:
// no unknown type or field, no broken reference, no missing sprite, mesh or material.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

#include "app/GameComponents.h"
#include "engine/app/Engine.h"
#include "engine/app/launch/App.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/render/RenderAssets.h"
#include "engine/resources/ResourceStore.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/progress/MainManager.h"
#include "tests/support/TempDir.h"

namespace holm {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(HOLM_SOURCE_DIR) / "assets";

// Resource paths (no extension) of the JSON templates under `folder`.
std::vector<std::string> TemplatesUnder(const std::string& folder) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets / folder)) {
    if (entry.path().extension() != ".json") continue;
    paths.push_back(std::filesystem::relative(entry.path(), kAssets).replace_extension().generic_string());
  }
  return paths;
}

class ShippedTemplates : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    App::RegisterEngineComponents();
    RegisterGameComponents();
  }
  void SetUp() override {
    DataDirectory::SetOverride(_dataDir.path());
    ResourceStore& store = ResourceStore::Get();
    store.UnmountAll();
    store.Mount(kAssets);
    store.Mount(std::filesystem::path(HOLM_BINARY_DIR) / "generated-assets");
    Template::InstallLoader(store);
    RenderAssets::Register(store);
  }
  void TearDown() override {
    ResourceStore::Get().UnmountAll();
    DataDirectory::SetOverride({});
  }

  // Building a template logs nothing unless something is wrong with it.
  static std::vector<std::string> Problems(const LogCapture& log) { return log.Lines(); }

  test::TempDir _dataDir;
  Engine engine;
};

TEST_F(ShippedTemplates, ObjectsAndViewsBuildCleanly) {
  std::vector<std::string> paths = TemplatesUnder("Prefabs");
  for (const std::string& view : TemplatesUnder("UI")) paths.push_back(view);
  ASSERT_GT(paths.size(), 100u);
  // The player's car asks the game's start-up for the chosen car; it logs its own lines once.
  MainManager::Instance();
  for (const std::string& path : paths) {
    LogCapture log;
    GameObject* object = Instantiate(path);
    EXPECT_NE(object, nullptr) << path;
    EXPECT_EQ(Problems(log), std::vector<std::string>{}) << path;
    if (object) DestroyImmediate(object);
  }
}

TEST_F(ShippedTemplates, ScenesParseCleanly) {
  std::vector<std::string> paths = TemplatesUnder("Scene");
  const std::vector<std::string> firstRun = TemplatesUnder("TandrelUtil");
  EXPECT_EQ(firstRun.size(), 3u) << "the terms, consent and more-games scenes";
  paths.insert(paths.end(), firstRun.begin(), firstRun.end());
  for (const std::string& path : paths) {
    LogCapture log;
    EXPECT_NE(Template::Load(path), nullptr) << path;
    EXPECT_EQ(Problems(log), std::vector<std::string>{}) << path;
  }
}

}  // namespace
}  // namespace holm
