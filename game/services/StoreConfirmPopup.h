#pragma once
// The sandbox store's payment dialog: the pack's gold and its price, a confirm and a cancel
// button. Nothing is charged; confirming pays through the store. The back key cancels.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ViewBase.h"

namespace holm {

class StoreConfirmPopup : public ViewBase {
 public:
  static std::string GetViewName() { return "StoreConfirmPopup"; }
  static void Describe(ComponentTypeBuilder<StoreConfirmPopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  // Options: "gold" (int), "price" (string), "confirm" (run on the confirm button).
  void Initialize(const Options& options) override;
  void BackKeyAction() override { OnClickCancel(); }

  void OnClickConfirm();
  void OnClickCancel();

  Handle<ui::Text> lblGold, lblPrice;
  Handle<ui::Button> btnConfirm, btnCancel;

 private:
  void Wire(ui::Button* button, void (StoreConfirmPopup::*handler)());

  LambdaFunc _confirm;
};

}  // namespace holm
