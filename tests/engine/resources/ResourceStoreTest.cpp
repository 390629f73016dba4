/*
 * Looks resources up and loads them from two directories mounted in one store, built afresh under
 * the system's temporary folder. A test first writes files into numbered roots, then mounts both,
 * then queries the store by path without extension. Root 1 is mounted last, so its files win over
 * those of root 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TextAsset.h"

using namespace holm;
namespace fs = std::filesystem;

class ResourceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name is part of the path, so tests running side by side do not share files.
    // Removing the folder first clears what an aborted run left behind.
    _base = fs::temp_directory_path() / (std::string("holm-resources-") + info->name());
    fs::remove_all(_base);
  }
  void TearDown() override { fs::remove_all(_base); }

  // A file under root `root` (0 = assets, 1 = generated), written with `text`.
  fs::path Write(int root, const std::string& relative, const std::string& text) {
    const fs::path file = _base / std::to_string(root) / relative;
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be read at once.
    std::ofstream(file) << text;
    return file;
  }
  // Both folders are created even if a test wrote nothing to them, so the mounted paths exist.
  void MountBoth() {
    fs::create_directories(_base / "0");
    fs::create_directories(_base / "1");
    store.Mount(_base / "0");
    store.Mount(_base / "1");
  }

  ResourceStore store;
  fs::path _base;
};

TEST_F(ResourceStoreTest, FindInFolderMatchesOnlyTheExactNameAmongTheFolderResources) {
  Write(0, "Json/recordData/3_1.json", "{}");
  Write(0, "Json/recordData/3_10.json", "{}");
  Write(0, "Json/recordData/Ab_0.json", "{}");
  Write(0, "Json/recordData/5_0.png", "");
  Write(0, "Json/recordData/sub/6_0.json", "{}");
  Write(1, "Json/recordData/4_2.json", "{}");
  MountBoth();
  const std::vector<std::string> text = {".json", ".txt"};
  struct Case {
    std::string name;
    std::optional<std::string> found;
  };
  const std::vector<Case> cases = {
      {"3_1", "Json/recordData/3_1"},
      {"3_10", "Json/recordData/3_10"},
      {"4_2", "Json/recordData/4_2"},
      {"3_", std::nullopt},
      {"3_1 ", std::nullopt},
      {"ab_0", std::nullopt},
      {"5_0", std::nullopt},
      {"6_0", std::nullopt},
      {"sub/6_0", std::nullopt},
      {"..", std::nullopt},
      {"", std::nullopt},
  };
  // Matching is exact and case sensitive: "3_" does not find 3_1 and "ab_0" does not find Ab_0.
  // 5_0 exists only as .png, which the extension list excludes, and names that would leave or
  // descend from the folder find nothing.
  for (const Case& c : cases) EXPECT_EQ(store.FindInFolder("Json/recordData", c.name, text), c.found) << c.name;
  EXPECT_EQ(store.FindInFolder("Json/recordData/", "3_1", text), "Json/recordData/3_1");
  EXPECT_EQ(store.FindInFolder("../Json", "3_1", text), std::nullopt);
  EXPECT_EQ(store.List("Json/recordData", {".png"}), std::vector<std::string>{"5_0"});
  // Without an extension filter the five files directly in the folder count, four from root 0 and
  // one from root 1. The one in sub does not.
  EXPECT_EQ(store.List("Json/recordData").size(), 5u);
}

TEST_F(ResourceStoreTest, TextAssetsLoadFromTheLatestRootAndAreCachedUnlessAskedOtherwise) {
  Write(0, "Json/textData.json", "old");
  const fs::path generated = Write(1, "Json/textData.json", "generated");
  MountBoth();
  auto cached = store.Load<TextAsset>("Json/textData");
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->text, "generated");

  std::ofstream(generated) << "changed";
  // The same pointer comes back although the file has changed, so it was not read again.
  EXPECT_EQ(store.Load<TextAsset>("Json/textData"), cached);
  auto fresh = store.LoadUncached<TextAsset>("Json/textData");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->text, "changed");
  EXPECT_EQ(store.Load<TextAsset>("Json/textData"), cached);  // the uncached load left the cache alone
}

TEST_F(ResourceStoreTest, MissingTextIsNullWithOneLogLine) {
  MountBoth();
  LogCapture log;
  EXPECT_EQ(store.Load<TextAsset>("Json/nothing"), nullptr);
  EXPECT_EQ(store.Load<TextAsset>("../outside"), nullptr);
  // Two failed loads give two lines, one each. A path leading out of the roots is treated just
  // like a missing file.
  EXPECT_EQ(log.Count("The file could not be read:"), 2);
}
