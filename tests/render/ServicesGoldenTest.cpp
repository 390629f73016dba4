// What the desktop's platform services draw over the lobby: the sandbox store's confirmation, a
// rewarded house ad during its countdown and the local game service's achievements, rendered
// through the real game on an offscreen GLES surface.
#include <gtest/gtest.h>

#include "GoldenImage.h"
#include "HeadlessGame.h"
#include "engine/core/Options.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "game/progress/MainManager.h"
#include "game/screens/MainScene.h"
#include "game/services/AdaptManager.h"
#include "game/services/AdmobManager.h"
#include "game/ui/UIManager.h"

using namespace holm;

namespace {

constexpr float kFrame = 1.f / 60.f;

class ServicesGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.AttachOffscreenRender(640, 360)) GTEST_SKIP() << "no offscreen OpenGL ES 3 context here; skipped";
    game.render()->AddOverlay(&canvases);
    Screen::SetSize(640, 360);
    Random::Global().Seed(1);
    MainManager* main = MainManager::Instance();
    game.engine().RunFrames(2, kFrame);  // the native side's answers first
    main->SetChosenLanguage(static_cast<int>(LANGUAGE::EN));
    main->isFirstMainView = false;
    ASSERT_TRUE(game.engine().scenes().LoadScene(MainScene::GetScenePath()));
    game.engine().RunFrames(90, kFrame);
  }
  void TearDown() override { Screen::Reset(); }

  std::string Shot(const std::string& golden, int frames = 60) {
    game.engine().RunFrames(frames, kFrame);
    Image picture;
    if (!game.render()->ReadPixels(picture)) return "no pixels";
    return GoldenImage::Check(picture, golden);
  }

  HeadlessGame game{{std::string(HOLM_SOURCE_DIR) + "/assets", std::string(HOLM_BINARY_DIR) + "/generated-assets"}};
  ui::UiRenderer canvases;
};

TEST_F(ServicesGolden, TheStoresConfirmationOverTheLobby) {
  AdaptManager::Instance()->SendInappPurchase(2);
  ASSERT_TRUE(UIManager::Instance()->IsTopView("StoreConfirmPopup"));
  EXPECT_EQ(Shot("service_store"), "");
}

TEST_F(ServicesGolden, ARewardedHouseAdDuringItsCountdown) {
  AdmobManager* ads = AdmobManager::Instance();
  for (int frame = 0; frame < 600 && !ads->provider()->IsLoaded(HouseAdProvider::Kind::REWARD); ++frame)
    game.engine().RunFrames(1, kFrame);
  ASSERT_TRUE(ads->showRewardAd());
  EXPECT_EQ(Shot("service_house_ad"), "");
}

TEST_F(ServicesGolden, TheAchievementsList) {
  ASSERT_NE(UIManager::Instance()->Show("GameServicePopup", Options().Set("leaderboards", false)), nullptr);
  EXPECT_EQ(Shot("service_achievements"), "");
}

}  // namespace
