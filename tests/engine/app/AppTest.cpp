/*
 * Runs a whole App headless on a temporary data directory and checks what it leaves behind: exit
 * code, log lines, files, mounted roots and global state. The fixture prepares the options, a test
 * adjusts them, and RunApp starts an App whose scene builder places a FrameCounter. Input,
 * Preferences, ResourceStore and Screen are shared by the whole process, so the fixture resets
 * them to keep one test from leaking into the next.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/launch/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/support/TempDir.h"

using namespace holm;

namespace {

// Counts frames and remembers the back key, so the test sees what the running scene saw.
class FrameCounter : public Behaviour {
 public:
  // Static, so the totals can still be read after RunApp has destroyed its App; SetUp must zero
  // them for each run.
  static inline int updates = 0;
  static inline int backKeys = 0;
  void Update() override {
    ++updates;
    backKeys += Input::BackKey() ? 1 : 0;
    // Injected after this frame's BackKey has been read, and only once. A total above one would
    // therefore mean that the same press was reported in more than one frame.
    if (updates == 1) Input::InjectKey(KeyCode::Escape, true);
  }
};

bool BuildCounterScene(const std::string& path, Scene& scene) {
  // Returning false is how a builder refuses a path; the unknown start scene in the failure table
  // relies on it.
  if (path != "Scene/Test") return false;
  World::Current().CreateObject("counter", nullptr, &scene)->AddComponent<FrameCounter>();
  return true;
}

class AppTest : public ::testing::Test {
 protected:
  // Also called by hand for each row of the failure table, so it rebuilds the options from their
  // defaults. It leaves startScene alone, which is why that loop sets it itself.
  void SetUp() override {
    FrameCounter::updates = FrameCounter::backKeys = 0;
    Input::Reset();
    options = AppOptions{};
    options.headless = true;
    options.dataDir = dir.path() / "data";
  }
  void TearDown() override {
    DataDirectory::SetOverride({});
    Preferences::Reopen();
    ResourceStore::Get().UnmountAll();
    Screen::Reset();
    Input::Reset();
  }
  // The App lives only for this call, so tests look at files, logs and global state afterwards.
  // The builder and the start scene must be set before Run, which needs both to boot.
  int RunApp(std::vector<std::filesystem::path> assetRoots = {}) {
    App app(options, std::move(assetRoots));
    app.engine().scenes().SetBuilder(BuildCounterScene);
    app.SetStartScene(startScene);
    return app.Run();
  }
  holm::test::TempDir dir;
  AppOptions options;
  std::string startScene = "Scene/Test";
};

}  // namespace

TEST_F(AppTest, HeadlessRunBootsTheStartSceneAndRunsTheAskedFrames) {
  options.frames = 30;
  options.seed = 99;
  options.width = 800;
  options.height = 600;
  LogCapture log;
  EXPECT_EQ(RunApp(), 0);
  EXPECT_EQ(FrameCounter::updates, 30);
  EXPECT_EQ(FrameCounter::backKeys, 1);  // the input system rolls edges every frame
  // Thirty frames in 0.50 s make 1/60 s per frame, and 25 fixed steps in the same time make 0.02 s
  // per step.
  EXPECT_TRUE(log.Contains("Headless run finished: 30 frames, 0.50 s of game time, 25 fixed steps"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "data"));
  EXPECT_EQ(Screen::width(), 800);
  Random expected(99);
  // The next global draw must equal the first draw of a fresh generator with seed 99, so this also
  // fails if anything in the run draws from the global generator after seeding.
  EXPECT_EQ(Random::Global().Range(0, 1 << 30), expected.Range(0, 1 << 30));
}

TEST_F(AppTest, HeadlessRunDefaultsTo600Frames) {
  EXPECT_EQ(RunApp(), 0);
  EXPECT_EQ(FrameCounter::updates, App::kDefaultHeadlessFrames);
}

TEST_F(AppTest, PreferencesChangedDuringTheRunAreSavedAtTheEnd) {
  options.frames = 1;
  App app(options, {});
  app.engine().scenes().SetBuilder([](const std::string&, Scene& scene) {
    Preferences::Get().SetInt("GDPR_CHECK_ON", 0);
    return true;
  });
  ASSERT_EQ(app.Run(), 0);
  // A second Preferences object reads the saved file. The default of 1 differs from the stored 0,
  // so a key that never reached the disk fails the check.
  EXPECT_EQ(Preferences(dir.path() / "data" / "prefs.json").GetInt("GDPR_CHECK_ON", 1), 0);
}

TEST_F(AppTest, AssetRootsThatExistAreMountedInOrder) {
  std::filesystem::create_directories(dir.path() / "assets");
  std::filesystem::create_directories(dir.path() / "generated");
  options.frames = 1;
  // A built-in root that does not exist is skipped and the run still succeeds, unlike a missing
  // --assets folder, which ends with exit code 2.
  ASSERT_EQ(RunApp({dir.path() / "assets", dir.path() / "missing", dir.path() / "generated"}), 0);
  EXPECT_EQ(ResourceStore::Get().roots(),
            (std::vector<std::filesystem::path>{dir.path() / "assets", dir.path() / "generated"}));

  // --assets goes on top of the built-in roots, so it can override single files.
  options.assetsDir = dir.path() / "generated";
  // A second run in the same process: the list must hold just this run's two roots, not those of
  // the first run as well.
  ASSERT_EQ(RunApp({dir.path() / "assets"}), 0);
  EXPECT_EQ(ResourceStore::Get().roots(),
            (std::vector<std::filesystem::path>{dir.path() / "assets", dir.path() / "generated"}));
}

TEST_F(AppTest, RunsThatCannotStartFailWithAMessage) {
  struct Case {
    const char* what;
    std::function<void(AppOptions&, std::string&)> setUp;
    int exitCode;
    const char* message;
  };
  // Declared outside the table because the last row's lambda captures it by reference and the lock
  // must still be held when RunApp tries to take it.
  DataDirectoryLock otherCopy;
  const Case cases[] = {
      {"missing --assets folder", [&](AppOptions& o, std::string&) { o.assetsDir = dir.path() / "nope"; }, 2,
       "is not a folder"},
      {"data directory blocked by a file",
       [&](AppOptions& o, std::string&) {
         // The temporary stream closes at the end of the statement, so the file is on disk before
         // the app tries to use its path as a folder.
         std::ofstream(dir.path() / "file") << "x";
         o.dataDir = dir.path() / "file";
       },
       1, "cannot be created: Not a directory"},
      {"unknown start scene", [](AppOptions&, std::string& scene) { scene = "Scene/Nope"; }, 1, "could not be built"},
      // Last: the lock stays taken to the end of the table.
      {"data directory used by another copy",
       [&](AppOptions& o, std::string&) {
         std::filesystem::create_directories(o.dataDir);
         ASSERT_EQ(otherCopy.Take(o.dataDir), DataDirectoryLock::Outcome::Taken);
       },
       App::kDataDirectoryInUse, "Another copy of the game is already running"},
  };
  for (const Case& c : cases) {
    SetUp();
    startScene = "Scene/Test";
    c.setUp(options, startScene);
    LogCapture log;
    EXPECT_EQ(RunApp(), c.exitCode) << c.what;
    EXPECT_TRUE(log.Contains(c.message)) << c.what;
    // No update may have run: each of these failures has to stop the app before its first frame.
    EXPECT_EQ(FrameCounter::updates, 0) << c.what;
  }
}

TEST_F(AppTest, TemporaryFilesOfAnInterruptedSaveAreRemovedAtStart) {
  const std::filesystem::path data = options.dataDir;
  std::filesystem::create_directories(data / "Json" / "recordData");
  // These names have a file name, then `.tmp-` and six letters or digits, and lie at three folder
  // depths, so the clean-up has to descend.
  const std::filesystem::path stale[] = {data / "prefs.json.tmp-Ab3dE9", data / "Json" / "userInfo.json.tmp-000000",
                                         data / "Json" / "recordData" / "1_0.json.tmp-zzzzzz"};
  // Near misses that must survive: a ten-character ending, a five-character one, a plain file, and
  // a name with nothing before `.tmp-`.
  const std::filesystem::path kept[] = {data / "notes.tmp-sevenchars", data / "Json" / "userInfo.json.tmp-12345",
                                        data / "Json" / "userInfo.json", data / "Json" / ".tmp-abcdef"};
  for (const auto& file : stale) std::ofstream(file) << "half";
  for (const auto& file : kept) std::ofstream(file) << "whole";
  options.frames = 1;
  LogCapture log;
  ASSERT_EQ(RunApp(), 0);
  for (const auto& file : stale) EXPECT_FALSE(std::filesystem::exists(file)) << file;
  for (const auto& file : kept) EXPECT_TRUE(std::filesystem::exists(file)) << file;
  EXPECT_TRUE(log.Contains("Removed 3 temporary files"));
}
