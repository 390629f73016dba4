// The lobby's menus and dialogs and the first-run screens, rendered through the real game on an
// offscreen GLES surface.
#include <gtest/gtest.h>

#include "GoldenImage.h"
#include "HeadlessGame.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "game/data/MessagePopupType.h"
#include "game/progress/MainManager.h"
#include "game/screens/MainScene.h"
#include "game/services/GdprManager.h"
#include "game/shell/ScenePaths.h"
#include "game/ui/UIManager.h"

using namespace holm;

namespace {

constexpr float kFrame = 1.f / 60.f;

class MenuGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.AttachOffscreenRender(640, 360)) GTEST_SKIP() << "no offscreen OpenGL ES 3 context here; skipped";
    game.render()->AddOverlay(&canvases);
    Screen::SetSize(640, 360);
    Random::Global().Seed(1);
    main = MainManager::Instance();
    game.engine().RunFrames(2, kFrame);  // the native side's answers first
    main->SetChosenLanguage(static_cast<int>(LANGUAGE::EN));
    main->isFirstMainView = false;
    main->uuid = "7Q2M9XK4TB1A";
  }
  void TearDown() override { Screen::Reset(); }

  void Lobby() {
    ASSERT_TRUE(game.engine().scenes().LoadScene(MainScene::GetScenePath()));
    game.engine().RunFrames(90, kFrame);
  }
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

TEST_F(MenuGolden, OptionsAndGameCenter) {
  GdprManager::Instance()->isGDPROptionBtnOn = true;
  Lobby();
  ASSERT_NE(UIManager::Instance()->Show("GameOptionPopup"), nullptr);
  EXPECT_EQ(Shot("menu_options"), "");
  UIManager::Instance()->Cleanse();
  Lobby();
  ASSERT_NE(UIManager::Instance()->Show("GameCenterPopup"), nullptr);
  EXPECT_EQ(Shot("menu_game_center"), "");
}

TEST_F(MenuGolden, MessageRewardAndConsentDialogs) {
  Lobby();
  Options question;
  question.Set("type", MessagePopupType::MP_TYPE_YESNO).Set("msg", std::string("Restart this stage?"));
  ASSERT_NE(UIManager::Instance()->Show("MessagePopup", question), nullptr);
  EXPECT_EQ(Shot("dialog_message"), "");
  UIManager::Instance()->Hide("MessagePopup");
  Options reward;
  reward.Set("title", std::string("Reward received!")).Set("gold", 500);
  ASSERT_NE(UIManager::Instance()->Show("RewardPopup", reward), nullptr);
  EXPECT_EQ(Shot("dialog_reward"), "");
  UIManager::Instance()->Hide("RewardPopup");
  ASSERT_NE(UIManager::Instance()->Show("GdprPopup"), nullptr);
  EXPECT_EQ(Shot("dialog_consent"), "");
  ASSERT_NE(UIManager::Instance()->Show("LanguagePopup"), nullptr);
  EXPECT_EQ(Shot("dialog_language"), "");
}

TEST_F(MenuGolden, ThePauseMenuOverStageOne) {
  ASSERT_TRUE(game.LoadGameScene());
  ASSERT_TRUE(game.SetStage(GameMode::GM_STAGE, 1));
  game.engine().RunFrames(60, kFrame);
  Options pause;
  pause.Set<LambdaFunc>("retry", [] {}).Set<LambdaFunc>("continue", [] {}).Set<LambdaFunc>("exit", [] {});
  ASSERT_NE(UIManager::Instance()->Show("GamePausePopup", pause), nullptr);
  EXPECT_EQ(Shot("menu_pause"), "");
}

TEST_F(MenuGolden, TheTermsAndConsentScenes) {
  ASSERT_TRUE(game.engine().scenes().LoadScene(ScenePaths::AgreeScene));
  EXPECT_EQ(Shot("scene_terms"), "");
  ASSERT_TRUE(game.engine().scenes().LoadScene(ScenePaths::GdprScene));
  EXPECT_EQ(Shot("scene_consent"), "");
}

}  // namespace
