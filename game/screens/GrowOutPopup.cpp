/*
 * Wraps a lock, sounds and the advertisement around the movement that GrowOutMenu runs. OpenMenu
 * keeps the buttons locked until the menu has grown; Close locks them again, and they stay locked
 * until another OpenMenu has finished.
 */
#include "game/screens/GrowOutPopup.h"

#include "game/services/AdaptManager.h"
#include "game/shell/MyUtils.h"
#include "game/ui/UIManager.h"

namespace holm {

void GrowOutPopup::OpenMenu() {
  _menu.Bind(*this);
  if (_menu.IsAnimating()) return;
  SetLockButton(true);
  Handle<GrowOutPopup> self(this);
  _menu.Open([self] {
    AdaptManager::Instance()->SendShowMidAd();
    if (GrowOutPopup* popup = self.Get()) popup->SetLockButton(false);
  });
}

bool GrowOutPopup::CanClick() const {
  return UIManager::Instance()->IsTopView(GetClassName()) && !lockButton() && !_menu.IsAnimating();
}

bool GrowOutPopup::Press(const Handle<ui::Button>& button) {
  if (!CanClick()) return false;
  if (ui::Button* pressed = button.Get()) MyUtils::PlayClickAction(&pressed->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  return true;
}

// The back key passes an empty handle, which skips the press animation and nothing else.
void GrowOutPopup::Close(const Handle<ui::Button>& pressed) {
  if (_menu.IsAnimating()) return;
  if (ui::Button* button = pressed.Get()) MyUtils::PlayClickAction(&button->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU2");
  SetLockButton(true);
  AdaptManager::Instance()->SendHideMidAd();
  // Resolved when the animation ends, so a popup destroyed meanwhile is not hidden.
  Handle<GrowOutPopup> self(this);
  _menu.Close([self] {
    if (GrowOutPopup* popup = self.Get()) UIManager::Instance()->Hide(popup->GetClassName());
  });
}

}  // namespace holm
