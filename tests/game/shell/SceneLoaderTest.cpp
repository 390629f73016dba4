/*
 * Follows a scene change from SceneLoad() to the moment the new scene is active. The scene is
 * built first, while time is stopped, and becomes active within the next two frames, when time
 * runs again; so the tests run a few frames before they look at the result. Scene paths are read
 * from the builder's list in ShellTest, match requests from a handler set here, and other native
 * messages from the bridge log. A load may also wait, carry a stage number or options, or fail.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/progress/MainManager.h"
#include "game/screens/MainScene.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SceneLoader.h"
#include "game/stage/GameScene.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

class Loading : public ShellTest {
 protected:
  // ShellTest is already constructed here, so its bridge log exists when the recorder is attached.
  Loading() {
    AttachRecordingBridge();
    AdaptManager::Instance()->SetMatchRequestHandler(
        [this](SENDTYPE type, int, int, const std::string&) { matchRequests.push_back(type); });
  }
  std::vector<SENDTYPE> matchRequests;
};

TEST_F(Loading, LobbyAsksForAMatchOnlyWhenTheOptionSaysSo) {
  struct Case {
    const char* name;
    std::optional<Options> option;
    bool asks;
  };
  const Case cases[] = {
      {"no options", std::nullopt, false},
      {"isMulti false", Options().Set("isMulti", false), false},
      {"isMulti not a flag", Options().Set("isMulti", 1), false},
      {"isMulti true", Options().Set("isMulti", true), true},
  };
  // Started first, so that its own start-up messages to the native side are not counted.
  MainManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both logs are emptied in place, as the recorder and the handler keep writing to these same
    // vectors.
    matchRequests.clear();
    bridgeLog->clear();
    if (c.option)
      SceneLoader::Instance()->SceneLoad(MainScene::GetScenePath(), 0, GameMode::GM_STAGE, false, *c.option);
    else
      SceneLoader::Instance()->SceneLoad(MainScene::GetScenePath(), 0, GameMode::GM_STAGE, false);
    engine.RunFrames(4);
    ASSERT_EQ(activeScene(), MainScene::GetScenePath());
    // The lobby itself only asks for the advertisements to be hidden.
    for (const BridgeCall& call : *bridgeLog)
      EXPECT_TRUE(call.type == static_cast<int>(SENDTYPE::HIDEAD) || call.type == static_cast<int>(SENDTYPE::HIDEMIDAD))
          << call.type;
    EXPECT_EQ(matchRequests, c.asks ? std::vector{SENDTYPE::GAME_MULTIGAME} : std::vector<SENDTYPE>{});
  }
}

TEST_F(Loading, TimeStandsStillWhileTheSceneLoads) {
  SceneLoader::Instance()->SceneLoad(MainScene::GetScenePath(), 0, GameMode::GM_STAGE, false);
  // After one frame the builder has run but the old scene is still active, which is the stretch
  // with the scale at 0.
  engine.RunFrames(1);
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_EQ(loadedScenes, std::vector<std::string>{MainScene::GetScenePath()});
  EXPECT_NE(activeScene(), MainScene::GetScenePath());
  engine.RunFrames(2);
  EXPECT_EQ(activeScene(), MainScene::GetScenePath());
  EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(Loading, ADelayedLoadWaitsItsDelayInRealTime) {
  Time::SetTimeScale(0);
  SceneLoader::Instance()->SceneLoad(MainScene::GetScenePath(), 0, GameMode::GM_STAGE, true);
  // 0.35 s is 21 frames and the next 0.1 s adds 6, so the delay must end between 0.35 s and 0.45
  // s.
  RunSeconds(0.35f);
  EXPECT_TRUE(loadedScenes.empty());
  RunSeconds(0.1f);
  EXPECT_EQ(loadedScenes, std::vector<std::string>{MainScene::GetScenePath()});
  engine.RunFrames(2);
  EXPECT_EQ(activeScene(), MainScene::GetScenePath());
}

TEST_F(Loading, EveryLoadStopsTheEffectsButNotTheMusic) {
  // Both sounds last longer than the few frames run here, so an effect that is silent was stopped
  // and did not run out.
  WriteWav(assetsDir() / "Sounds/SFX/Click.wav", 2.f);
  WriteWav(assetsDir() / "Sounds/BGM/Lobby.wav", 10.f);
  AudioManager* sound = AudioManager::Instance();
  sound->PlaySFX("Sounds/SFX/Click");
  sound->PlayBGM("Sounds/BGM/Lobby", false);
  SceneLoader::Instance()->SceneLoad(MainScene::GetScenePath(), 0, GameMode::GM_STAGE, false);
  EXPECT_FALSE(sound->IsPlayingSFX("Sounds/SFX/Click"));
  engine.RunFrames(4);
  EXPECT_TRUE(sound->bgmSource()->isPlaying());
}

TEST_F(Loading, TheGameSceneGetsItsStage) {
  // Has to exist before the load, whose messages it collects.
  LogCapture log;
  // A stage the game does not ship, so the loader names the description it looked for.
  SceneLoader::Instance()->SceneLoad(GameScene::GetScenePath(), 100000, GameMode::GM_STAGE, false);
  engine.RunFrames(4);
  ASSERT_EQ(activeScene(), GameScene::GetScenePath());
  EXPECT_TRUE(log.Contains("Json/mapData/100000"));
  EXPECT_TRUE(log.Contains("GameScene_4"));
  EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(Loading, AFailedLoadKeepsTheSceneAndRestoresTime) {
  // Loaded directly, so that there is a known scene to keep when the next load fails.
  ASSERT_TRUE(engine.scenes().LoadScene(MainScene::GetScenePath()));
  SceneLoader::Instance()->SceneLoad("Scene/Nowhere", 0, GameMode::GM_STAGE, false);
  engine.RunFrames(3);
  EXPECT_EQ(activeScene(), MainScene::GetScenePath());
  EXPECT_EQ(Time::timeScale(), 1.f);
}

}  // namespace
