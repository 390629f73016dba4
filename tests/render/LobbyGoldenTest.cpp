// The lobby, the shop's two tabs and a stage result with its car list, rendered through the real game on an offscreen
// GLES surface with a player who has played a few stages.
#include <gtest/gtest.h>

#include "GoldenImage.h"
#include "HeadlessGame.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "game/progress/MainManager.h"
#include "game/screens/MainScene.h"
#include "game/screens/ShopPopup.h"
#include "game/ui/UIManager.h"

using namespace holm;

namespace {

constexpr float kFrame = 1.f / 60.f;

class LobbyGoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!game.AttachOffscreenRender(640, 360)) GTEST_SKIP() << "no offscreen OpenGL ES 3 context here; skipped";
    game.render()->AddOverlay(&canvases);
    Screen::SetSize(640, 360);
    Random::Global().Seed(1);
    main = MainManager::Instance();
    // The native side's answers (language among them) arrive first, as they do behind the intro.
    game.engine().RunFrames(2, kFrame);
    main->language = LANGUAGE::EN;
  }

  HeadlessGame game{{std::string(HOLM_SOURCE_DIR) + "/assets", std::string(HOLM_BINARY_DIR) + "/generated-assets"}};
  ui::UiRenderer canvases;
  MainManager* main = nullptr;
};

TEST_F(LobbyGoldenTest, TheLobbyTheShopTabsAndTheResultWithItsCars) {
  main->isFirstMainView = false;
  main->GetUserInfo().gold = 1250;
  main->GetUserInfo().starList = {3, 2, 3, 1};
  ASSERT_TRUE(game.engine().scenes().LoadScene(MainScene::GetScenePath()));
  game.engine().RunFrames(90, kFrame);
  Image lobby;
  ASSERT_TRUE(game.render()->ReadPixels(lobby));
  EXPECT_EQ(GoldenImage::Check(lobby, "lobby"), "");

  Options garage;
  garage.Set("isItem", true).Set("garageIndex", 2);
  auto* shop = dynamic_cast<ShopPopup*>(UIManager::Instance()->Show(ShopPopup::GetViewName(), garage));
  ASSERT_NE(shop, nullptr);
  game.engine().RunFrames(30, kFrame);
  Image garageTab;
  ASSERT_TRUE(game.render()->ReadPixels(garageTab));
  EXPECT_EQ(GoldenImage::Check(garageTab, "shop_garage"), "");

  shop->Toggle1->SetIsOn(true);
  game.engine().RunFrames(30, kFrame);
  Image goldTab;
  ASSERT_TRUE(game.render()->ReadPixels(goldTab));
  EXPECT_EQ(GoldenImage::Check(goldTab, "shop_gold"), "");

  UIManager::Instance()->Hide(ShopPopup::GetViewName());
  Options clear;
  clear.Set("mode", GameMode::GM_STAGE).Set("stageNum", 4).Set("win", true).Set("gold", 1200).Set("gold2", 1250);
  clear.Set("star", 1).Set("star2", 3).Set("prevLevel", 0.2f);
  ASSERT_NE(UIManager::Instance()->Show("GameResultPopup", clear), nullptr);
  game.engine().RunFrames(240, kFrame);
  Image result;
  ASSERT_TRUE(game.render()->ReadPixels(result));
  EXPECT_EQ(GoldenImage::Check(result, "result_cars"), "");
}

TEST_F(LobbyGoldenTest, TheOpeningPanelOnTheFirstLobbyOfARun) {
  main->isFirstMainView = true;
  ASSERT_TRUE(game.engine().scenes().LoadScene(MainScene::GetScenePath()));
  // The title slides in for 1 s, then the start button fades in for 2 s.
  game.engine().RunFrames(240, kFrame);
  Image opening;
  ASSERT_TRUE(game.render()->ReadPixels(opening));
  EXPECT_EQ(GoldenImage::Check(opening, "lobby_opening"), "");
}

}  // namespace
