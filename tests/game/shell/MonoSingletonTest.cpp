/*
 * Proves that a component reached through Instance() is created and initialized once per engine,
 * stays the same across a scene load, and is adopted when one is already placed in the scene.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "game/data/MonoSingleton.h"

using namespace holm;

namespace {
class CountingManager : public MonoSingleton<CountingManager> {
 public:
  // Static, so the count carries over from test to test and has to be zeroed before the first
  // Instance() call.
  static inline int initializations = 0;
  void Initialize() override { ++initializations; }
};
}  // namespace

TEST(MonoSingleton, CreatedOnceUnderManagersAndSurvivesSceneChanges) {
  Engine engine;
  // Reports success without adding anything, so LoadScene works here with no scene asset.
  engine.scenes().SetBuilder([](const std::string&, Scene&) { return true; });
  CountingManager::initializations = 0;
  CountingManager* first = CountingManager::Instance();
  EXPECT_EQ(CountingManager::Instance(), first);
  EXPECT_EQ(CountingManager::initializations, 1);
  EXPECT_EQ(first->gameObject().name, "CountingManager");
  EXPECT_EQ(first->transform().parent()->gameObject().name, "_Managers");

  ASSERT_TRUE(engine.scenes().LoadScene("Scene/Main"));
  EXPECT_EQ(CountingManager::Instance(), first);
  EXPECT_EQ(CountingManager::initializations, 1);
}

TEST(MonoSingleton, AdoptsAnInstanceAlreadyInTheScene) {
  Engine engine;
  CountingManager::initializations = 0;
  auto* placed = GameObject::Create("placed")->AddComponent<CountingManager>();
  EXPECT_EQ(CountingManager::Instance(), placed);
  EXPECT_EQ(CountingManager::initializations, 1);
  EXPECT_EQ(GameObject::Find("_Managers"), nullptr);
}
