/*
 * Drives the quit question through its buttons and its back key while the real quit action is
 * replaced by a counter. The fixture installs that counter once the base set-up is done and
 * removes it before the base tear-down. The tests then read the counter and the top view together,
 * which tells closing the popup apart from quitting.
 */
#include "game/screens/ExitGamePopup.h"

#include <gtest/gtest.h>

#include "game/screens/ScreenText.h"
#include "game/shell/AppQuit.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/FreshDataDirectory.h"

namespace holm::screentest {
namespace {

class ExitGamePopupTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // The action captures the fixture itself, so TearDown has to take it out again before the
    // fixture is destroyed.
    AppQuit::SetQuitAction([this] { ++quits; });
  }
  void TearDown() override {
    AppQuit::SetQuitAction(nullptr);
    ScreensFixture::TearDown();
  }
  static bool Open() { return UIManager::Instance()->IsTopView(ExitGamePopup::GetViewName()); }

  test::FreshDataDirectory data;
  int quits = 0;
};

TEST_F(ExitGamePopupTest, NoAndTheBackKeyCloseWithoutQuitting) {
  for (bool backKey : {false, true}) {
    auto* popup = UIManager::Instance()->Show<ExitGamePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lblText->text(), ScreenText::Get(TextList::APP_EXIT));
    if (backKey)
      popup->BackKeyAction();
    else
      popup->btnNo->onClick.Invoke();
    EXPECT_FALSE(Open());
  }
  EXPECT_EQ(quits, 0);
}

TEST_F(ExitGamePopupTest, MoreWithoutACatalogueLeavesTheQuestionOpenAndYesQuits) {
  auto* popup = UIManager::Instance()->Show<ExitGamePopup>();
  ASSERT_NE(popup, nullptr);
  popup->btnMore->onClick.Invoke();
  EXPECT_TRUE(Open());
  EXPECT_EQ(quits, 0);
  popup->btnYes->onClick.Invoke();
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace holm::screentest
