/*
 * Drives the pause popup, and the message popup it raises as a question, through button events and
 * the back key. The opening helpers pass in handlers that append a tagged word to one shared
 * string, so an exact comparison shows which handler ran, in what order and how often. Loops clear
 * that string before each case, because the cases of one test share a fixture. Settings take
 * another path: the popup's switches are compared with the values MainManager holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/MessagePopupType.h"
#include "game/progress/MainManager.h"
#include "game/screens/GamePausePopup.h"
#include "game/screens/MessagePopup.h"
#include "game/ui/UIManager.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/FreshDataDirectory.h"

namespace holm::screentest {
namespace {

bool Shown(const Handle<ui::Button>& button) { return button && button->gameObject().activeInHierarchy(); }

void Click(const Handle<ui::Button>& button) {
  ASSERT_TRUE(button);
  button->onClick.Invoke();
}

class PauseMenuTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    main = MainManager::Instance();
  }
  // The handlers capture the fixture and just record. None of them closes a view, so a popup that
  // leaves the top during a test was closed by its own code.
  GamePausePopup* OpenPause() {
    Options options;
    options.Set("retry", LambdaFunc([this] { calls += "retry;"; }))
        .Set("continue", LambdaFunc([this] { calls += "continue;"; }))
        .Set("exit", LambdaFunc([this] { calls += "exit;"; }))
        .Set("multi", false);
    return UIManager::Instance()->Show<GamePausePopup>(options);
  }
  MessagePopup* OpenMessage(MessagePopupType type) {
    Options options;
    options.Set("type", type)
        .Set("msg", std::string("Leave?"))
        .Set("yes", LambdaFunc([this] { calls += "yes;"; }))
        .Set("no", LambdaFunc([this] { calls += "no;"; }))
        .Set("ok", LambdaFunc([this] { calls += "ok;"; }));
    return UIManager::Instance()->Show<MessagePopup>(options);
  }
  // The top-view check comes first, so a message popup that is not on top gives nullptr instead of
  // passing for an open question.
  static MessagePopup* ShownMessage() {
    UIManager* ui = UIManager::Instance();
    return ui->IsTopView(MessagePopup::GetViewName()) ? ui->GetView<MessagePopup>() : nullptr;
  }

  // As a member it is constructed before SetUp runs, so it is in place when SetUp calls
  // MainManager::Instance().
  test::FreshDataDirectory data;
  MainManager* main = nullptr;
  std::string calls;
};

// The two types show opposite button sets: btnYes and btnNo for a yes/no message, btnYes2 alone
// for an OK message.
TEST_F(PauseMenuTest, MessageButtonsFollowTheTypeAndTheBackKeyAnswersNoOrOk) {
  struct Case {
    MessagePopupType type;
    bool yesNo;
    const char* backKeyCall;
  };
  for (const Case& c :
       {Case{MessagePopupType::MP_TYPE_YESNO, true, "no;"}, Case{MessagePopupType::MP_TYPE_OK, false, "ok;"}}) {
    calls.clear();
    MessagePopup* message = OpenMessage(c.type);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(Shown(message->btnYes), c.yesNo);
    EXPECT_EQ(Shown(message->btnNo), c.yesNo);
    EXPECT_EQ(Shown(message->btnYes2), !c.yesNo);
    EXPECT_EQ(message->lblText->text(), "Leave?");
    message->BackKeyAction();
    EXPECT_EQ(calls, c.backKeyCall);
    EXPECT_FALSE(UIManager::Instance()->IsTopView(MessagePopup::GetViewName()));
  }
}

TEST_F(PauseMenuTest, MessageButtonsEachCallTheirOwnAnswerOnce) {
  struct Case {
    MessagePopupType type;
    // A pointer to member lets the table name a button before a popup exists; it is applied to the
    // popup opened for that case.
    Handle<ui::Button> MessagePopup::*button;
    const char* call;
  };
  for (const Case& c : {Case{MessagePopupType::MP_TYPE_YESNO, &MessagePopup::btnYes, "yes;"},
                        Case{MessagePopupType::MP_TYPE_YESNO, &MessagePopup::btnNo, "no;"},
                        Case{MessagePopupType::MP_TYPE_OK, &MessagePopup::btnYes2, "ok;"}}) {
    calls.clear();
    MessagePopup* message = OpenMessage(c.type);
    ASSERT_NE(message, nullptr);
    Click(message->*c.button);
    // Hidden now: a second press reaches a dialog that is not on top.
    Click(message->*c.button);
    // A second answer would leave "yes;yes;" here, so equality with "yes;" also proves that the
    // handler ran once.
    EXPECT_EQ(calls, c.call);
  }
}

TEST_F(PauseMenuTest, PauseShowsTheStoredSettingsAndItsSwitchesStoreNewOnes) {
  // Stored before opening, because the popup's switches must come up matching these values.
  // Control type 1 corresponds to toggle2, and 0 to toggle1.
  main->SetAudioBgm(false);
  main->SetAudioEff(true);
  main->SetControlType(1);
  GamePausePopup* pause = OpenPause();
  ASSERT_NE(pause, nullptr);
  EXPECT_FALSE(pause->btnBgm->isOn());
  EXPECT_TRUE(pause->btnEff->isOn());
  EXPECT_FALSE(pause->toggle1->isOn());
  EXPECT_TRUE(pause->toggle2->isOn());
  EXPECT_TRUE(calls.empty()) << "opening must not run any handler";

  pause->btnBgm->SetIsOn(true);
  pause->btnEff->SetIsOn(false);
  // Switching toggle1 on must do two things: store control type 0 and turn toggle2 off without it
  // being touched.
  pause->toggle1->SetIsOn(true);
  EXPECT_TRUE(main->GetAudioBgm());
  EXPECT_FALSE(main->GetAudioEff());
  EXPECT_EQ(main->GetControlType(), 0);
  EXPECT_FALSE(pause->toggle2->isOn());
}

TEST_F(PauseMenuTest, ContinueAndTheBackKeyResumeTheRun) {
  for (bool backKey : {false, true}) {
    calls.clear();
    GamePausePopup* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    if (backKey)
      pause->BackKeyAction();
    else
      Click(pause->btnYes);
    EXPECT_EQ(calls, "continue;");
    EXPECT_FALSE(UIManager::Instance()->IsTopView(GamePausePopup::GetViewName()));
  }
}

TEST_F(PauseMenuTest, ExitAndRetryAskFirstAndOnlyYesEndsTheRun) {
  struct Case {
    Handle<ui::Button> GamePausePopup::*button;
    bool answerYes;
    const char* calls;
  };
  // Both answers are tried for both buttons. The empty expected string means that answering No
  // runs no handler.
  for (const Case& c : {Case{&GamePausePopup::btnExit, true, "exit;"}, Case{&GamePausePopup::btnExit, false, ""},
                        Case{&GamePausePopup::btnRetry, true, "retry;"}, Case{&GamePausePopup::btnRetry, false, ""}}) {
    calls.clear();
    GamePausePopup* pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    Click(pause->*c.button);
    EXPECT_TRUE(calls.empty()) << "the run ends only once the player says yes";
    MessagePopup* question = ShownMessage();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(Shown(question->btnYes));
    Click(c.answerYes ? question->btnYes : question->btnNo);
    EXPECT_EQ(calls, c.calls);
    EXPECT_TRUE(UIManager::Instance()->IsTopView(GamePausePopup::GetViewName())) << "the question is gone";
    // The pause popup is still on top after either answer, so it is hidden here before the next
    // case opens it again.
    UIManager::Instance()->Hide(GamePausePopup::GetViewName());
  }
}

}  // namespace
}  // namespace holm::screentest
