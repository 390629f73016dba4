/*
 * Shows a message with either a yes-no pair or a single OK button and reports the answer through
 * callbacks. Initialize reads the type, text and callbacks from its options and lays the panel
 * out. Button clicks and the back key all end in Close, which hides the dialog before it runs the
 * matching callback.
 */
#include "game/screens/MessagePopup.h"

#include "game/services/AdaptManager.h"
#include "game/shell/MyUtils.h"
#include "game/ui/UIManager.h"

namespace holm {

void MessagePopup::SetChild() {
  Transform& root = transform();
  if (Transform* popup = root.Find("imgPopup")) imgPopup = &popup->gameObject();
  lblText = FindChildComponent<ui::Text>(&root, "imgPopup/lblText");
  btnNo = FindChildComponent<ui::Button>(&root, "imgPopup/btnNo");
  btnYes = FindChildComponent<ui::Button>(&root, "imgPopup/btnYes");
  btnYes2 = FindChildComponent<ui::Button>(&root, "imgPopup/btnYes2");
  Bind(btnNo, &MessagePopup::OnClickNo);
  Bind(btnYes, &MessagePopup::OnClickYes);
  Bind(btnYes2, &MessagePopup::OnClickOk);
}

void MessagePopup::Bind(const Handle<ui::Button>& button, void (MessagePopup::*handler)()) {
  ui::Button* target = button.Get();
  if (!target) return;
  Handle<MessagePopup> self(this);
  // SetChild runs again with each Initialize, so the old listener has to go or one click would
  // answer twice.
  target->onClick.RemoveAllListeners();
  target->onClick.AddListener([self, handler] {
    if (MessagePopup* popup = self.Get()) (popup->*handler)();
  });
}

void MessagePopup::Initialize(const Options& options) {
  SetChild();
  // Without options this is an OK dialog with an empty message; a callback that was not given is
  // skipped in Close.
  _type = options.Get<MessagePopupType>("type", MessagePopupType::MP_TYPE_OK);
  _yes = options.Get<LambdaFunc>("yes");
  _no = options.Get<LambdaFunc>("no");
  _ok = options.Get<LambdaFunc>("ok");
  const bool ads = options.Get<bool>("ads", false);
  if (ads) AdaptManager::Instance()->SendShowMidAd();
  Layout(ads, options.Get<std::string>("msg", ""));
}

void MessagePopup::Layout(bool besideAd, const std::string& message) {
  if (GameObject* popup = imgPopup.Get())
    popup->transform().SetLocalPosition(besideAd ? kPanelBesideAd : kPanelCentred);
  // The buttons are switched both ways each time, because the dialog may last have been shown with
  // the other type.
  const bool yesNo = _type == MessagePopupType::MP_TYPE_YESNO;
  if (ui::Button* yes = btnYes.Get()) yes->gameObject().SetActive(yesNo);
  if (ui::Button* no = btnNo.Get()) no->gameObject().SetActive(yesNo);
  if (ui::Button* ok = btnYes2.Get()) ok->gameObject().SetActive(!yesNo);
  if (ui::Text* text = lblText.Get()) text->SetText(message);
}

bool MessagePopup::CanClick() const { return UIManager::Instance()->IsTopView(GetViewName()) && !lockButton(); }

void MessagePopup::OnClickNo() {
  if (!CanClick()) return;
  if (ui::Button* no = btnNo.Get()) MyUtils::PlayClickAction(&no->transform());
  Close("Sounds/SFX/GU2", _no);
}

void MessagePopup::OnClickYes() {
  if (!CanClick()) return;
  if (ui::Button* yes = btnYes.Get()) MyUtils::PlayClickAction(&yes->transform());
  Close("Sounds/SFX/GU1", _yes);
}

void MessagePopup::OnClickOk() {
  if (!CanClick()) return;
  if (ui::Button* ok = btnYes2.Get()) MyUtils::PlayClickAction(&ok->transform());
  Close("Sounds/SFX/GU1", _ok);
}

// Counts as No in a yes-no dialog and as OK otherwise, so the caller gets an answer here too.
void MessagePopup::BackKeyAction() {
  if (_type == MessagePopupType::MP_TYPE_YESNO)
    Close("Sounds/SFX/GU2", _no);
  else
    Close("Sounds/SFX/GU1", _ok);
}

void MessagePopup::Close(const char* sound, const LambdaFunc& callback) {
  // Sent on every close, whether or not this dialog asked for the advertisement.
  AdaptManager::Instance()->SendHideMidAd();
  MyUtils::PlayClickSound(sound);
  // A copy: the callback may reopen this dialog with new options.
  LambdaFunc call = callback;
  // Hidden before the callback runs; the other way round, a dialog reopened by the callback would
  // be hidden at once.
  UIManager::Instance()->Hide(GetViewName());
  if (call) call();
}

}  // namespace holm
