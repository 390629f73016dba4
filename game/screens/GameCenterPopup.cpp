/*
 * Runs the game-service menu by sending requests out and following the sign-in state that comes
 * back. Initialize binds the buttons, opens the menu and draws the first state. The sign-in and
 * sign-out handlers do not touch the buttons themselves; Update sees MainManager::signIn differ
 * from the state last drawn and calls Refresh.
 */
#include "game/screens/GameCenterPopup.h"

#include "game/progress/MainManager.h"
#include "game/services/AdaptManager.h"
#include "game/shell/MyUtils.h"
#include "game/ui/ClickBinding.h"

namespace holm {

void GameCenterPopup::SetChild() {
  Transform& root = transform();
  btnBg = FindChildComponent<ui::Button>(&root, "btnBg");
  btnExit = FindChildComponent<ui::Button>(&root, "imgPopup/btnExit");
  btnAchieve = FindChildComponent<ui::Button>(&root, "imgPopup/btnAchieve");
  btnLeader = FindChildComponent<ui::Button>(&root, "imgPopup/btnLeader");
  btnSignIn = FindChildComponent<ui::Button>(&root, "imgPopup/btnSignIn");
  btnSignOut = FindChildComponent<ui::Button>(&root, "imgPopup/btnSignOut");
  // The background shares the exit handler, so a tap outside the panel closes the menu too.
  BindClick(btnBg.Get(), *this, &GameCenterPopup::OnClickExit);
  BindClick(btnExit.Get(), *this, &GameCenterPopup::OnClickExit);
  BindClick(btnAchieve.Get(), *this, &GameCenterPopup::OnClickAchieve);
  BindClick(btnLeader.Get(), *this, &GameCenterPopup::OnClickLeader);
  BindClick(btnSignIn.Get(), *this, &GameCenterPopup::OnClickSignIn);
  BindClick(btnSignOut.Get(), *this, &GameCenterPopup::OnClickSignOut);
}

void GameCenterPopup::Initialize(const Options&) {
  SetChild();
  OpenMenu();
  // Needed even though Update watches for changes: _shownSignedIn starts false, so for a
  // signed-out player Update would see no difference and leave the buttons undrawn.
  Refresh();
}

void GameCenterPopup::Update() {
  if (MainManager::Instance()->signIn != _shownSignedIn) Refresh();
}

void GameCenterPopup::Refresh() {
  // Remembers what is drawn, so Update calls Refresh on a change and not on every frame.
  _shownSignedIn = MainManager::Instance()->signIn;
  if (ui::Button* signIn = btnSignIn.Get()) signIn->gameObject().SetActive(!_shownSignedIn);
  if (ui::Button* signOut = btnSignOut.Get()) signOut->gameObject().SetActive(_shownSignedIn);
}

void GameCenterPopup::OnClickAchieve() {
  if (Press(btnAchieve)) AdaptManager::Instance()->SendAchivements();
}

void GameCenterPopup::OnClickLeader() {
  if (Press(btnLeader)) AdaptManager::Instance()->SendLeaderboards();
}

void GameCenterPopup::OnClickSignIn() {
  if (Press(btnSignIn)) AdaptManager::Instance()->SendSignIn();
}

void GameCenterPopup::OnClickSignOut() {
  if (Press(btnSignOut)) AdaptManager::Instance()->SendSignOut();
}

void GameCenterPopup::OnClickMulti() {
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  AdaptManager::Instance()->SendMultiplay();
}

void GameCenterPopup::OnClickExit() {
  // Passes btnExit whichever of the two buttons was tapped.
  if (CanClick()) Close(btnExit);
}

}  // namespace holm
