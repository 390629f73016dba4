/*
 * Offers continue, retry and exit over a paused run, and calls back to whoever opened it.
 * Initialize stores the three callbacks and binds the controls. Continue and the back key go
 * through Resume, which hides the menu and then runs its callback. Retry and exit go through
 * Confirm, which leaves the menu in place and runs the callback only after a yes.
 */
#include "game/screens/GamePausePopup.h"

#include "game/data/MessagePopupType.h"
#include "game/progress/MainManager.h"
#include "game/screens/MessagePopup.h"
#include "game/screens/ScreenText.h"
#include "game/services/AdaptManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/MyUtils.h"
#include "game/ui/UIManager.h"

namespace holm {

void GamePausePopup::SetChild() {
  Transform& root = transform();
  btnExit = FindChildComponent<ui::Button>(&root, "imgPopup/btnExit");
  btnRetry = FindChildComponent<ui::Button>(&root, "imgPopup/btnRetry");
  btnYes = FindChildComponent<ui::Button>(&root, "imgPopup/btnYes");
  BindButton(btnExit, &GamePausePopup::OnClickExit);
  BindButton(btnRetry, &GamePausePopup::OnClickRetry);
  BindButton(btnYes, &GamePausePopup::OnClickContinue);
  Handle<GamePausePopup> self(this);
  // The sound and layout switches obey the same test as the buttons, so they too are still while a
  // question is open on top.
  BindSwitches(root, [self] {
    const GamePausePopup* popup = self.Get();
    return popup && popup->CanClick();
  });
}

void GamePausePopup::BindButton(const Handle<ui::Button>& button, void (GamePausePopup::*handler)()) {
  ui::Button* target = button.Get();
  if (!target) return;
  Handle<GamePausePopup> self(this);
  // Keeps a single handler on the button when SetChild runs again.
  target->onClick.RemoveAllListeners();
  target->onClick.AddListener([self, handler] {
    if (GamePausePopup* popup = self.Get()) (popup->*handler)();
  });
}

void GamePausePopup::Initialize(const Options& options) {
  SetChild();
  _retry = options.Get<LambdaFunc>("retry");
  _continue = options.Get<LambdaFunc>("continue");
  _exit = options.Get<LambdaFunc>("exit");
  // The engine would go on droning under a stopped run.
  AudioManager::Instance()->StopSFX("Sounds/SFX/GS5");
  ShowSwitches();
  // Without the "multi" option the run counts as single-player, so the advertisement is requested.
  if (!options.Get<bool>("multi", false)) AdaptManager::Instance()->SendShowMidAd();
}

// While the yes/no question is the top view this is false, so a second tap on retry or exit cannot
// open another question.
bool GamePausePopup::CanClick() const { return UIManager::Instance()->IsTopView(GetViewName()) && !lockButton(); }

void GamePausePopup::OnClickExit() {
  if (CanClick()) Confirm(btnExit, TextList::GAME_END, _exit);
}

void GamePausePopup::OnClickRetry() {
  if (CanClick()) Confirm(btnRetry, TextList::GAME_RESTART, _retry);
}

void GamePausePopup::Confirm(const Handle<ui::Button>& pressed, TextList question, const LambdaFunc& action) {
  if (ui::Button* button = pressed.Get()) MyUtils::PlayClickAction(&button->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  // The callback is captured by value, so the yes answer does not depend on this popup or its
  // fields still being there.
  LambdaFunc yes = [action] {
    AdaptManager::Instance()->SendHideMidAd();
    if (action) action();
  };
  Options options;
  options.Set("type", MessagePopupType::MP_TYPE_YESNO)
      .Set("msg", ScreenText::Get(question))
      .Set("ads", true)
      .Set("yes", yes)
      .Set("no", LambdaFunc([] {}));
  UIManager::Instance()->Show(MessagePopup::GetViewName(), options);
}

void GamePausePopup::OnClickContinue() {
  if (!CanClick()) return;
  if (ui::Button* yes = btnYes.Get()) MyUtils::PlayClickAction(&yes->transform());
  Resume();
}

void GamePausePopup::BackKeyAction() { Resume(); }

void GamePausePopup::Resume() {
  AdaptManager::Instance()->SendHideMidAd();
  MyUtils::PlayClickSound("Sounds/SFX/GU2");
  // Copied before Hide, so nothing after that call reads a field of this popup. The callback runs
  // last, when the menu is already hidden.
  LambdaFunc resume = _continue;
  UIManager::Instance()->Hide(GetViewName());
  if (resume) resume();
}

}  // namespace holm
