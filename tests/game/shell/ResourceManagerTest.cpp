/*
 * Exercises the cache of ResourceManager against forty small JSON files written into the scratch
 * asset root. The paths serve as cache keys, the flag passed to Load() decides whether a new asset
 * is stored, and entries can also be added by hand, with characters counted apart. SetUp() calls
 * Cleanse(), so the counts in each test start at zero.
 */
#include "game/shell/ResourceManager.h"

#include <gtest/gtest.h>

#include "engine/resources/TextAsset.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/WriteResource.h"

namespace holm::shelltest {
namespace {

class ResourceManagerTest : public ShellTest {
 protected:
  void SetUp() override {
    // Forty is enough to pass the limit of 31 entries.
    for (int i = 0; i < 40; ++i) test::WriteResource(assetsDir(), Path(i), "{\"n\": " + std::to_string(i) + "}");
    manager = ResourceManager::Instance();
    manager->Cleanse();
  }
  static std::string Path(int i) { return "Json/cacheTest/item" + std::to_string(i); }
  ResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerTest, TheCacheHoldsThirtyOneAndStartsOverOnTheNext) {
  for (int i = 0; i < 31; ++i) ASSERT_NE(manager->Load<TextAsset>(Path(i), true), nullptr);
  EXPECT_EQ(manager->cachedCount(), 31u);
  // The 32nd path finds the cache full: it is emptied, then the new asset goes in, leaving 1.
  ASSERT_NE(manager->Load<TextAsset>(Path(31), true), nullptr);
  EXPECT_EQ(manager->cachedCount(), 1u);
  EXPECT_TRUE(manager->IsCached(Path(31))) << "the new entry is added after the clear";
}

TEST_F(ResourceManagerTest, CachedLoadsReturnTheSameAssetAndUncachedOnesLeaveNoEntry) {
  std::shared_ptr<TextAsset> first = manager->Load<TextAsset>(Path(0), true);
  // The flag governs storing, not looking up, so a cached asset comes back even with false.
  EXPECT_EQ(manager->Load<TextAsset>(Path(0), false), first);
  std::shared_ptr<TextAsset> loose = manager->Load<TextAsset>(Path(1), false);
  ASSERT_NE(loose, nullptr);
  EXPECT_FALSE(manager->IsCached(Path(1)));
  // loose still holds its asset, so the fresh one cannot share its address.
  EXPECT_NE(manager->Load<TextAsset>(Path(1), false), loose) << "an uncached load is fresh each time";
  EXPECT_EQ(manager->Load<TextAsset>("Json/cacheTest/missing", true), nullptr);
  EXPECT_EQ(manager->cachedCount(), 1u) << "a missing asset is not cached";
}

TEST_F(ResourceManagerTest, ACachedEntryOfAnotherKindGivesNothing) {
  ASSERT_NE(manager->Load<TextAsset>(Path(0), true), nullptr);
  EXPECT_EQ(manager->Load<std::string>(Path(0), true), nullptr);
}

TEST_F(ResourceManagerTest, AddedResourcesAreKeyedByKindAndCharactersKeepTheFirst) {
  auto first = std::make_shared<std::string>("first");
  auto second = std::make_shared<std::string>("second");
  manager->AddResource(ResourceType::character, "hero", false, first);
  EXPECT_EQ(manager->characterCount(), 0u) << "nothing without caching";
  manager->AddResource(ResourceType::character, "hero", true, first);
  manager->AddResource(ResourceType::character, "hero", true, second);
  EXPECT_EQ(*manager->GetCharacter<std::string>("hero"), "first");
  // A kind given as text is joined to the name with a bar to form the key.
  manager->AddResource("icon", "gold", true, second);
  EXPECT_TRUE(manager->IsCached("icon|gold"));
  EXPECT_EQ(manager->Load<std::string>("icon|gold", false), second);
  manager->Cleanse();
  EXPECT_EQ(manager->cachedCount(), 0u);
  EXPECT_EQ(manager->characterCount(), 0u);
}

}  // namespace
}  // namespace holm::shelltest
