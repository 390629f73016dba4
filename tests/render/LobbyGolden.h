#pragma once
// The real game on a 640 x 360 offscreen GLES surface, in English, with the native side's first
// answers in: the base of the golden pictures of the lobby and what opens over it.
#include <gtest/gtest.h>

#include <string>

#include "GoldenImage.h"
#include "HeadlessGame.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "game/progress/MainManager.h"
#include "game/screens/MainScene.h"

namespace holm {

class LobbyGolden : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  void SetUp() override {
    if (!game.AttachOffscreenRender(640, 360)) GTEST_SKIP() << "no offscreen OpenGL ES 3 context here; skipped";
    game.render()->AddOverlay(&canvases);
    Screen::SetSize(640, 360);
    Random::Global().Seed(1);
    main = MainManager::Instance();
    game.engine().RunFrames(2, kFrame);  // the native side's answers first, as behind the intro
    main->SetChosenLanguage(static_cast<int>(LANGUAGE::EN));
    main->isFirstMainView = false;
  }
  void TearDown() override { Screen::Reset(); }

  void Lobby(int frames = 90) {
    ASSERT_TRUE(game.engine().scenes().LoadScene(MainScene::GetScenePath()));
    game.engine().RunFrames(frames, kFrame);
  }
  // Empty when the frame after `frames` more frames matches the golden picture.
  std::string Shot(const std::string& golden, int frames = 60) {
    game.engine().RunFrames(frames, kFrame);
    Image picture;
    if (!game.render()->ReadPixels(picture)) return "no pixels";
    return GoldenImage::Check(picture, golden);
  }

  HeadlessGame game{{std::string(HOLM_SOURCE_DIR) + "/assets", std::string(HOLM_BINARY_DIR) + "/generated-assets"}};
  ui::UiRenderer canvases;
  MainManager* main = nullptr;
};

}  // namespace holm
