/*
 * Asks whether to quit, with an advertisement requested while the question is up. Initialize finds
 * and binds the buttons, requests the advertisement and sets the question text. No and the back
 * key both end in Close, Yes quits the app, and More leads to other games. The three button
 * handlers test CanClick before they act.
 */
#include "game/screens/ExitGamePopup.h"

#include "game/data/GameMode.h"
#include "game/screens/ScreenText.h"
#include "game/services/AdaptManager.h"
#include "game/services/MoreManager.h"
#include "game/shell/AppQuit.h"
#include "game/shell/MyUtils.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/ScenePaths.h"
#include "game/ui/UIManager.h"

namespace holm {

void ExitGamePopup::SetChild() {
  Transform& root = transform();
  lblText = FindChildComponent<ui::Text>(&root, "imgPopup/lblText");
  btnNo = FindChildComponent<ui::Button>(&root, "imgPopup/btnNo");
  btnMore = FindChildComponent<ui::Button>(&root, "imgPopup/btnMore");
  btnYes = FindChildComponent<ui::Button>(&root, "imgPopup/btnYes");
  Bind(btnNo, &ExitGamePopup::OnClickNo);
  Bind(btnMore, &ExitGamePopup::OnClickMore);
  Bind(btnYes, &ExitGamePopup::OnClickYes);
}

// Old listeners are cleared first, so running SetChild again does not make one click call the
// handler twice. The listener holds a handle and does nothing once the popup is gone.
void ExitGamePopup::Bind(const Handle<ui::Button>& button, void (ExitGamePopup::*handler)()) {
  ui::Button* target = button.Get();
  if (!target) return;
  Handle<ExitGamePopup> self(this);
  target->onClick.RemoveAllListeners();
  target->onClick.AddListener([self, handler] {
    if (ExitGamePopup* popup = self.Get()) (popup->*handler)();
  });
}

void ExitGamePopup::Initialize(const Options& options) {
  SetChild();
  AdaptManager::Instance()->SendShowMidAd();
  if (ui::Text* text = lblText.Get()) text->SetText(ScreenText::Get(TextList::APP_EXIT));
}

// A view shown on top of this one, or a button lock, makes clicks here count for nothing.
bool ExitGamePopup::CanClick() const { return UIManager::Instance()->IsTopView(GetViewName()) && !lockButton(); }

void ExitGamePopup::OnClickNo() {
  if (!CanClick()) return;
  if (ui::Button* no = btnNo.Get()) MyUtils::PlayClickAction(&no->transform());
  Close();
}

void ExitGamePopup::BackKeyAction() { Close(); }

// Takes back the advertisement that Initialize asked for, so a new way of closing the popup should
// come through here.
void ExitGamePopup::Close() {
  AdaptManager::Instance()->SendHideMidAd();
  MyUtils::PlayClickSound("Sounds/SFX/GU2");
  UIManager::Instance()->Hide(GetViewName());
}

void ExitGamePopup::OnClickMore() {
  if (!CanClick()) return;
  if (ui::Button* more = btnMore.Get()) MyUtils::PlayClickAction(&more->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  // The game's own screen is used when it is available; otherwise the request goes out through
  // AdaptManager.
  if (MoreManager::Instance()->isMoreViewOk())
    SceneLoader::Instance()->SceneLoad(ScenePaths::MoreScene, 0, GameMode::GM_STAGE, false);
  else
    AdaptManager::Instance()->SendMoreGame();
}

void ExitGamePopup::OnClickYes() {
  if (!CanClick()) return;
  if (ui::Button* yes = btnYes.Get()) MyUtils::PlayClickAction(&yes->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  AppQuit::Quit();
}

}  // namespace holm
