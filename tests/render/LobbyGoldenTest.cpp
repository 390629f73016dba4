// The lobby and the shop's two tabs, rendered through the real game on an offscreen GLES surface
// with a player who has played a few stages.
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

TEST(LobbyGoldenTest, TheLobbyTheGarageAndTheGoldTab) {
  HeadlessGame game({std::string(HOLM_SOURCE_DIR) + "/assets", std::string(HOLM_BINARY_DIR) + "/generated-assets"});
  if (!game.AttachOffscreenRender(640, 360)) GTEST_SKIP() << "no offscreen OpenGL ES 3 context here; skipped";
  ui::UiRenderer canvases;
  game.render()->AddOverlay(&canvases);
  Screen::SetSize(640, 360);
  Random::Global().Seed(1);
  MainManager* main = MainManager::Instance();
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
}

}  // namespace
