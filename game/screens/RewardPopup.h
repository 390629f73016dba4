#pragma once
// Reports a reward entry: the gold it paid, or why it paid nothing.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ViewBase.h"

namespace holm {

class RewardPopup : public ViewBase {
 public:
  static std::string GetViewName() { return "RewardPopup"; }
  static void Describe(ComponentTypeBuilder<RewardPopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  // Options: "title" (text), "gold" (int; shown instead of "text" when not 0), "text", "ok".
  void Initialize(const Options& options) override;
  void BackKeyAction() override { OnClickOk(); }
  void OnClickOk();

  Handle<ui::Text> lblTitle, lblGold, lblText;
  Handle<GameObject> imgGold;
  Handle<ui::Button> btnYes2;

 private:
  LambdaFunc _ok;
};

}  // namespace holm
