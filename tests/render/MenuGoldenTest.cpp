// The lobby's menus and dialogs and the first-run screens, rendered through the real game on an
// offscreen GLES surface.
#include "LobbyGolden.h"
#include "game/data/MessagePopupType.h"
#include "game/services/GdprManager.h"
#include "game/shell/ScenePaths.h"
#include "game/ui/UIManager.h"

using namespace holm;

namespace {

// Each test puts the lobby, a running stage or a first-run scene on screen, opens a view by its
// name and compares the picture with a stored one, an empty string from Shot meaning a match. The
// fixture sets a fixed uuid on top of the lobby set-up, so anything that draws it shows the same
// text on every run.
class MenuGolden : public LobbyGolden {
 protected:
  void SetUp() override {
    LobbyGolden::SetUp();
    // A skip raised in the base set-up returns only from that function, so this one has to stop by
    // itself.
    if (IsSkipped()) return;
    main->uuid = "7Q2M9XK4TB1A";
  }
};

TEST_F(MenuGolden, OptionsAndGameCenter) {
  GdprManager::Instance()->isGDPROptionBtnOn = true;
  Lobby();
  ASSERT_NE(UIManager::Instance()->Show("GameOptionPopup"), nullptr);
  EXPECT_EQ(Shot("menu_options"), "");
  UIManager::Instance()->Cleanse();
  // The second picture starts from a lobby built again, not from what the options view left
  // behind.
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
  // The consent dialog has not been hidden here, unlike the two before it, so this picture depends
  // on the order of the calls.
  ASSERT_NE(UIManager::Instance()->Show("LanguagePopup"), nullptr);
  EXPECT_EQ(Shot("dialog_language"), "");
}

TEST_F(MenuGolden, ThePauseMenuOverStageOne) {
  ASSERT_TRUE(game.LoadGameScene());
  ASSERT_TRUE(game.SetStage(GameMode::GM_STAGE, 1));
  game.engine().RunFrames(60, kFrame);
  Options pause;
  // The callbacks do nothing because no button is pressed; the menu is only drawn.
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
