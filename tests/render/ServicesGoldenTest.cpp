// What the desktop's platform services draw over the lobby: the sandbox store's confirmation, a
// rewarded house ad during its countdown and the local game service's achievements, rendered
// through the real game on an offscreen GLES surface.
#include "LobbyGolden.h"
#include "engine/core/Options.h"
#include "game/services/AdaptManager.h"
#include "game/services/AdmobManager.h"
#include "game/ui/UIManager.h"

using namespace holm;

namespace {

class ServicesGolden : public LobbyGolden {
 protected:
  void SetUp() override {
    LobbyGolden::SetUp();
    if (IsSkipped()) return;
    Lobby();
  }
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
