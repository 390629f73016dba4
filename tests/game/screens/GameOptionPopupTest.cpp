#include "game/screens/GameOptionPopup.h"

#include <gtest/gtest.h>

#include "game/progress/MainManager.h"
#include "game/screens/MainView.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/FreshDataDirectory.h"

namespace holm::screentest {
namespace {

class GameOptionPopupTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    main = MainManager::Instance();
    main->isFirstMainView = false;
    UIManager::Instance()->Show(MainView::GetViewName());
  }
  static bool Open() { return UIManager::Instance()->IsTopView(GameOptionPopup::GetViewName()); }

  test::FreshDataDirectory data;
  MainManager* main = nullptr;
};

TEST_F(GameOptionPopupTest, TheLobbyButtonOpensItWithTheStoredSettingsVersionAndCode) {
  main->SetAudioBgm(true);
  main->SetAudioEff(false);
  main->SetControlType(1);
  main->uuid = "A1B2C3";
  auto* lobby = UIManager::Instance()->GetView<MainView>();
  ASSERT_NE(lobby, nullptr);
  lobby->btnOption->onClick.Invoke();
  Seconds(0.25f);
  auto* options = UIManager::Instance()->GetView<GameOptionPopup>();
  ASSERT_TRUE(Open());
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->btnBgm->isOn());
  EXPECT_FALSE(options->btnEff->isOn());
  EXPECT_TRUE(options->toggle2->isOn());
  EXPECT_EQ(options->lblVersion->text(), main->appVersion);
  EXPECT_EQ(options->lblReward->text(), "A1B2C3");

  options->btnEff->SetIsOn(true);
  options->toggle1->SetIsOn(true);
  EXPECT_TRUE(main->GetAudioEff());
  EXPECT_EQ(main->GetControlType(), 0);
}

TEST_F(GameOptionPopupTest, TheBackgroundTheCloseButtonAndTheBackKeyCloseIt) {
  for (int way = 0; way < 3; ++way) {
    auto* options = UIManager::Instance()->Show<GameOptionPopup>();
    ASSERT_NE(options, nullptr);
    if (way == 0) options->btnBg->onClick.Invoke();
    if (way == 1) options->btnExit->onClick.Invoke();
    if (way == 2) options->BackKeyAction();
    EXPECT_FALSE(Open()) << "way " << way;
    EXPECT_TRUE(UIManager::Instance()->IsTopView(MainView::GetViewName()));
  }
}

}  // namespace
}  // namespace holm::screentest
