/*
 * Fills the payment dialog and answers its two buttons. Initialize finds the children, wires the
 * buttons and stores the confirm callback; either button then clears that callback and hides the
 * dialog, and only the confirm button runs it. Labels or buttons that are not found are skipped.
 */
#include "game/services/StoreConfirmPopup.h"

#include "game/ui/UIManager.h"

namespace holm {

void StoreConfirmPopup::SetChild() {
  lblGold = FindChildComponent<ui::Text>(&transform(), "imgPanel/lblGold");
  lblPrice = FindChildComponent<ui::Text>(&transform(), "imgPanel/lblPrice");
  btnConfirm = FindChildComponent<ui::Button>(&transform(), "imgPanel/btnConfirm");
  btnCancel = FindChildComponent<ui::Button>(&transform(), "imgPanel/btnCancel");
  Wire(btnConfirm.Get(), &StoreConfirmPopup::OnClickConfirm);
  Wire(btnCancel.Get(), &StoreConfirmPopup::OnClickCancel);
}

void StoreConfirmPopup::Wire(ui::Button* button, void (StoreConfirmPopup::*handler)()) {
  if (!button) return;
  // Initialize wires the buttons each time it runs; without this a second run would make one click
  // call the handler twice.
  button->onClick.RemoveAllListeners();
  Handle<StoreConfirmPopup> self(this);
  button->onClick.AddListener([self, handler] {
    if (StoreConfirmPopup* popup = self.Get()) (popup->*handler)();
  });
}

void StoreConfirmPopup::Initialize(const Options& options) {
  SetChild();
  _confirm = options.Get<LambdaFunc>("confirm");
  if (ui::Text* gold = lblGold.Get()) gold->SetText(std::to_string(options.Get<int>("gold", 0)));
  if (ui::Text* price = lblPrice.Get()) price->SetText(options.Get<std::string>("price", ""));
}

void StoreConfirmPopup::OnClickConfirm() {
  // Taken first: a second press before the dialog is gone must not pay twice.
  const LambdaFunc confirm = std::exchange(_confirm, nullptr);
  // Hidden before the callback runs, so whatever the callback shows does not meet this dialog.
  UIManager::Instance()->Hide(GetViewName());
  if (confirm) confirm();
}

void StoreConfirmPopup::OnClickCancel() {
  _confirm = nullptr;
  UIManager::Instance()->Hide(GetViewName());
}

}  // namespace holm
