/*
 * Walks the game centre menu through signing in and out, opening the achievement and leaderboard
 * lists, and closing. The fixture prepares a named profile and registers the service components
 * before MainManager is fetched. The tests then press buttons and let simulated time pass, because
 * the menu ignores presses while it grows and its buttons change only after the player's state
 * does.
 */
#include "game/screens/GameCenterPopup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Settings.h"
#include "game/progress/MainManager.h"
#include "game/services/GameServicePopup.h"
#include "game/services/ServiceComponents.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/FreshDataDirectory.h"

namespace holm::screentest {
namespace {

class GameCenterPopupTest : public ScreensFixture {
 protected:
  void SetUp() override {
    // An installer's name, so signing in does not stop at the name dialog.
    std::ofstream(data.path() / "settings.json") << R"({"profile": {"name": "Ana"}})";
    // The file has to be written before the settings are reopened, and the base set-up follows so
    // that it finds the name.
    Settings::Reopen();
    ScreensFixture::SetUp();
    RegisterServiceComponents();
    main = MainManager::Instance();
  }
  static bool Top(const std::string& view) { return UIManager::Instance()->IsTopView(view); }
  GameCenterPopup* ShowMenu() {
    auto* menu = UIManager::Instance()->Show<GameCenterPopup>();
    // Outlasts the growing animation, so the presses that follow are accepted.
    Seconds(0.75f);
    return menu;
  }

  test::FreshDataDirectory data;
  MainManager* main = nullptr;
};

TEST_F(GameCenterPopupTest, SignInAndOutFollowThePlayersStateWhileOpen) {
  auto* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_FALSE(main->signIn);
  EXPECT_TRUE(menu->btnSignIn->gameObject().activeSelf());
  EXPECT_FALSE(menu->btnSignOut->gameObject().activeSelf());
  menu->btnSignIn->onClick.Invoke();
  Seconds(0.25f);
  EXPECT_TRUE(main->signIn);
  EXPECT_FALSE(menu->btnSignIn->gameObject().activeSelf());
  EXPECT_TRUE(menu->btnSignOut->gameObject().activeSelf());
  menu->btnSignOut->onClick.Invoke();
  Seconds(0.25f);
  EXPECT_FALSE(main->signIn);
  EXPECT_TRUE(menu->btnSignIn->gameObject().activeSelf());
}

TEST_F(GameCenterPopupTest, AchievementsAndLeaderboardsOpenTheServicesScreenOnlyFromAnOpenedMenu) {
  for (bool leaderboards : {false, true}) {
    // Takes away the services screen left by the previous round, so that the menu is on top again
    // and grows from the start.
    UIManager::Instance()->Cleanse();
    auto* menu = UIManager::Instance()->Show<GameCenterPopup>();
    ASSERT_NE(menu, nullptr);
    ui::Button* button = leaderboards ? menu->btnLeader.Get() : menu->btnAchieve.Get();
    button->onClick.Invoke();
    EXPECT_TRUE(Top(GameCenterPopup::GetViewName())) << "a press while the menu still grows is ignored";
    Seconds(0.75f);
    button->onClick.Invoke();
    Seconds(0.25f);
    EXPECT_TRUE(Top(GameServicePopup::GetViewName())) << "signed in on the way, then the list";
    auto* list = UIManager::Instance()->GetView<GameServicePopup>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lblList->text(),
              leaderboards ? GameServicePopup::LeaderboardLines() : GameServicePopup::AchievementLines());
    // The menu is still open beneath the list, so its button can be invoked although the menu is
    // covered.
    menu->btnExit->onClick.Invoke();
    EXPECT_TRUE(Top(GameServicePopup::GetViewName())) << "not the top view: the menu's close does nothing";
  }
}

TEST_F(GameCenterPopupTest, ClosesBackIntoItsButton) {
  auto* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  menu->btnBg->onClick.Invoke();
  // The second press arrives while the menu is already shrinking and must not disturb the close
  // under way.
  menu->btnBg->onClick.Invoke();
  Seconds(0.75f);
  EXPECT_FALSE(Top(GameCenterPopup::GetViewName()));
  // The menu is read after closing, which relies on the view being kept. Its panel has to be back
  // at the origin, since the next opening grows from there.
  EXPECT_EQ(menu->transform().Find("imgPopup")->localPosition(), GameCenterPopup::kOrigin);
  menu = ShowMenu();
  EXPECT_TRUE(Top(GameCenterPopup::GetViewName())) << "reused";
}

}  // namespace
}  // namespace holm::screentest
