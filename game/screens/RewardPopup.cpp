/*
 * Fills the dialog with either a gold amount or a text and closes it on OK. The back key runs the
 * same OnClickOk, which hides the dialog, calls the "ok" callback and then refreshes the lobby if
 * that view exists.
 */
#include "game/screens/RewardPopup.h"

#include "game/screens/MainView.h"
#include "game/shell/MyUtils.h"
#include "game/ui/ClickBinding.h"
#include "game/ui/UIManager.h"

namespace holm {

void RewardPopup::SetChild() {
  Transform& root = transform();
  lblTitle = FindChildComponent<ui::Text>(&root, "imgPopup/lblTitle");
  lblGold = FindChildComponent<ui::Text>(&root, "imgPopup/lblGold");
  lblText = FindChildComponent<ui::Text>(&root, "imgPopup/lblText");
  imgGold = FindChildObject(&root, "imgPopup/imgGold");
  btnYes2 = FindChildComponent<ui::Button>(&root, "imgPopup/btnYes2");
  BindClick(btnYes2.Get(), *this, &RewardPopup::OnClickOk);
}

void RewardPopup::Initialize(const Options& options) {
  SetChild();
  _ok = options.Get<LambdaFunc>("ok");
  if (ui::Text* title = lblTitle.Get(); title && options.Has("title"))
    title->SetText(options.Get<std::string>("title"));
  const int gold = options.Get<int>("gold", 0);
  // Gold 500 turns the icon and amount on and the text off; 0 does the reverse. A negative amount
  // counts as gold too.
  const bool showGold = gold != 0;
  if (GameObject* icon = imgGold.Get()) icon->SetActive(showGold);
  if (ui::Text* amount = lblGold.Get()) {
    amount->gameObject().SetActive(showGold);
    amount->SetText(MyUtils::GetCommaScore(gold));
  }
  if (ui::Text* text = lblText.Get()) {
    text->gameObject().SetActive(!showGold);
    text->SetText(options.Get<std::string>("text", ""));
  }
}

void RewardPopup::OnClickOk() {
  // The top-view test comes first, so lockButton is not called while another view covers this one.
  if (!UIManager::Instance()->IsTopView(GetViewName()) || lockButton()) return;
  if (ui::Button* ok = btnYes2.Get()) MyUtils::PlayClickAction(&ok->transform());
  MyUtils::PlayClickSound("Sounds/SFX/GU1");
  UIManager::Instance()->Hide(GetViewName());
  // Called through a copy, because the callback may show this dialog again and Initialize would
  // then replace _ok while it runs.
  if (LambdaFunc ok = _ok) ok();
  // The report follows a change of the player's gold, which the lobby shows.
  if (MainView* lobby = UIManager::Instance()->GetView<MainView>()) lobby->Refresh();
}

}  // namespace holm
