// The lobby, the shop's two tabs and a stage result with its car list, rendered through the real game on an offscreen
// GLES surface with a player who has played a few stages.
#include "LobbyGolden.h"
#include "game/screens/ShopPopup.h"
#include "game/ui/UIManager.h"

using namespace holm;

namespace {

using LobbyGoldenTest = LobbyGolden;

TEST_F(LobbyGoldenTest, TheLobbyTheShopTabsAndTheResultWithItsCars) {
  main->GetUserInfo().gold = 1250;
  main->GetUserInfo().starList = {3, 2, 3, 1};
  Lobby();
  EXPECT_EQ(Shot("lobby", 0), "");

  Options garage;
  garage.Set("isItem", true).Set("garageIndex", 2);
  auto* shop = dynamic_cast<ShopPopup*>(UIManager::Instance()->Show(ShopPopup::GetViewName(), garage));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Shot("shop_garage", 30), "");

  shop->Toggle1->SetIsOn(true);
  EXPECT_EQ(Shot("shop_gold", 30), "");

  UIManager::Instance()->Hide(ShopPopup::GetViewName());
  Options clear;
  clear.Set("mode", GameMode::GM_STAGE).Set("stageNum", 4).Set("win", true).Set("gold", 1200).Set("gold2", 1250);
  clear.Set("star", 1).Set("star2", 3).Set("prevLevel", 0.2f);
  ASSERT_NE(UIManager::Instance()->Show("GameResultPopup", clear), nullptr);
  EXPECT_EQ(Shot("result_cars", 240), "");
}

TEST_F(LobbyGoldenTest, TheOpeningPanelOnTheFirstLobbyOfARun) {
  main->isFirstMainView = true;
  // The title slides in for 1 s, then the start button fades in for 2 s.
  Lobby(240);
  EXPECT_EQ(Shot("lobby_opening", 0), "");
}

}  // namespace
