/*
 * Gives a stage test its own world, rebuilt around every test, and a view that remembers what it
 * was handed. SetUp seeds the random source and registers the component types before it creates
 * the world on the scratch root. A test then calls Build, which writes the description first and
 * sets the stage from it afterwards. Group, Child and First look into the resulting scene, and
 * View returns the recorder.
 */
#pragma once
// A stage world per test with a scratch root for the test's own descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StageFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ui/UIManager.h"
#include "tests/support/TempDir.h"

namespace holm::stagetest {

// Records what the loader hands the run controller.
class RecordingGameView : public GameView {
 public:
  void Initialize(const Options& options) override {
    received = options;
    ++initializeCount;
  }
  // Order check: the flag stays false if this call comes before the first Initialize.
  void SetChild2() override { setChild2AfterInitialize = initializeCount > 0; }

  Options received;
  int initializeCount = 0;
  bool setChild2AfterInitialize = false;
};

class StageTest : public ::testing::Test {
 public:
  void SetUp() override {
    // A fixed seed makes the draws repeat from test to test, whatever ran before.
    Random::Global().Seed(7);
    RegisterStageTypes();
    ComponentRegistry::Get().Add<RecordingGameView>("GameView");
    _world = std::make_unique<StageWorld>(_scratch.path());
  }
  void TearDown() override { _world.reset(); }

  // Writes "Json/mapData/<name>" into the scratch root.
  void WriteDescription(const std::string& name, const std::string& text) {
    WriteResource(_scratch.path(), "Json/mapData/" + name, text);
  }
  void SetStage(GameMode gm, int stageNumber, Options options = {}) { _world->SetStage(gm, stageNumber, options); }
  // Builds stage 1 of the stage mode from `text`.
  void Build(const std::string& text) {
    WriteDescription("1", text);
    SetStage(GameMode::GM_STAGE, 1);
  }

  // The name must belong to an existing group, as the pointer is dereferenced unchecked; Child
  // also needs a valid index.
  Transform& Group(const std::string& name) const { return *_world->group(name); }
  Transform& Child(const std::string& group, int index) const { return *Group(group).GetChild(index); }
  template <typename T>
  T* First(const std::string& group) const {
    Transform& g = Group(group);
    return g.childCount() > 0 ? g.GetChild(0)->gameObject().GetComponent<T>() : nullptr;
  }
  // Null when the scene's view is of another class.
  RecordingGameView* View() const { return dynamic_cast<RecordingGameView*>(_world->scene()->view()); }

  test::TempDir _scratch;
  std::unique_ptr<StageWorld> _world;
};

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace holm::stagetest
