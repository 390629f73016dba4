/*
 * Covers two small dialogs: the reward report and the consent popup. Each is shown through
 * UIManager and answered by invoking its buttons, then checked for what it displayed, which view
 * is on top and what it left in the managers. Quitting is redirected to a counter, so refusing
 * consent can be observed while the test keeps running.
 */
#include <gtest/gtest.h>

#include "game/progress/MainManager.h"
#include "game/screens/GdprPopup.h"
#include "game/screens/MainView.h"
#include "game/screens/RewardPopup.h"
#include "game/services/GdprManager.h"
#include "game/shell/AppQuit.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/FreshDataDirectory.h"

namespace holm::screentest {
namespace {

class SmallDialogsTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    MainManager::Instance();
    AppQuit::SetQuitAction([this] { ++quits; });
  }
  // The quit action captures this fixture and is held statically by AppQuit, so it is removed
  // before the fixture is destroyed.
  void TearDown() override {
    AppQuit::SetQuitAction(nullptr);
    ScreensFixture::TearDown();
  }
  static bool Top(const std::string& view) { return UIManager::Instance()->IsTopView(view); }

  test::FreshDataDirectory data;
  int quits = 0;
};

TEST_F(SmallDialogsTest, TheRewardReportShowsTheGoldOrWhyThereIsNone) {
  struct Case {
    int gold;
    bool goldShown;
  };
  for (const Case c : {Case{250, true}, Case{0, false}}) {
    int oks = 0;
    Options options;
    options.Set("title", std::string("T")).Set("text", std::string("why")).Set<LambdaFunc>("ok", [&oks] { ++oks; });
    // Zero gold is passed by leaving the option out. The popup must then show the text in place of
    // the gold image and amount.
    if (c.gold) options.Set("gold", c.gold);
    auto* popup = dynamic_cast<RewardPopup*>(UIManager::Instance()->Show(RewardPopup::GetViewName(), options));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lblTitle->text(), "T");
    EXPECT_EQ(popup->imgGold->activeSelf(), c.goldShown);
    EXPECT_EQ(popup->lblGold->gameObject().activeSelf(), c.goldShown);
    EXPECT_EQ(popup->lblText->gameObject().activeSelf(), !c.goldShown);
    if (c.goldShown) {
      EXPECT_EQ(popup->lblGold->text(), "250");
    }
    popup->btnYes2->onClick.Invoke();
    EXPECT_FALSE(Top(RewardPopup::GetViewName()));
    // The button has already answered and hidden the popup. A back key reaching it now must not
    // raise oks to 2.
    popup->BackKeyAction();
    EXPECT_EQ(oks, 1) << "a hidden dialog takes no second press";
  }
}

TEST_F(SmallDialogsTest, ClosingTheRewardReportRedrawsTheLobbysGold) {
  MainManager* main = MainManager::Instance();
  main->isFirstMainView = false;
  auto* lobby = UIManager::Instance()->Show<MainView>();
  ASSERT_NE(lobby, nullptr);
  // Added after the lobby has drawn its label, which is therefore out of date. The inequality
  // below confirms that, so the later match must come from closing the report.
  main->AddGold(500);
  Options options;
  options.Set("gold", 500);
  auto* popup = dynamic_cast<RewardPopup*>(UIManager::Instance()->Show(RewardPopup::GetViewName(), options));
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(lobby->lblGold->text(), std::to_string(main->GetUserGold()));
  popup->btnYes2->onClick.Invoke();
  EXPECT_EQ(lobby->lblGold->text(), std::to_string(main->GetUserGold()));
}

TEST_F(SmallDialogsTest, TheConsentPopupAgreesOrQuitsWithTheAnswerStored) {
  GdprManager* gdpr = GdprManager::Instance();
  auto* popup = UIManager::Instance()->Show<GdprPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_firstPage->activeSelf());
  EXPECT_FALSE(popup->_secondPage->activeSelf());
  popup->btnNext->onClick.Invoke();
  EXPECT_TRUE(popup->_secondPage->activeSelf());
  popup->btnAgree->onClick.Invoke();
  EXPECT_FALSE(Top(GdprPopup::GetViewName()));
  EXPECT_EQ(gdpr->getGdprAgree(), 1);
  EXPECT_EQ(gdpr->getGdprCheckOn(), 0);
  EXPECT_TRUE(gdpr->isGDPROptionBtnOn);
  EXPECT_EQ(quits, 0);

  // Shown a second time after ending on the second page, so a page state carried over from the
  // first showing would be noticed.
  popup = UIManager::Instance()->Show<GdprPopup>();
  EXPECT_TRUE(popup->_firstPage->activeSelf()) << "every showing starts on the first page";
  popup->btnNext->onClick.Invoke();
  // Refusing reverses the three stored values left by agreeing: agree goes from 1 to 0, the check
  // flag from 0 to 1, and the option button from on to off.
  popup->btnDisagree->onClick.Invoke();
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(gdpr->getGdprAgree(), 0);
  EXPECT_EQ(gdpr->getGdprCheckOn(), 1) << "asked again at the next start";
  EXPECT_FALSE(gdpr->isGDPROptionBtnOn);
}

}  // namespace
}  // namespace holm::screentest
