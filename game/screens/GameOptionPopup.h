#pragma once
// The lobby's options: sound switches, the driving control layout, and the version and player
// code to quote when asking for help.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/ViewBase.h"

namespace holm {

class GameOptionPopup : public ViewBase {
 public:
  static std::string GetViewName() { return "GameOptionPopup"; }
  static void Describe(ComponentTypeBuilder<GameOptionPopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  void Initialize(const Options& options) override;
  void BackKeyAction() override;
  void OnClickExit();

  Handle<ui::Toggle> btnBgm, btnEff, toggle1, toggle2;
  Handle<ui::Button> btnBg, btnExit;
  Handle<ui::Text> lblVersion, lblReward;

 private:
  void BindButton(const Handle<ui::Button>& button);
  void BindToggle(const Handle<ui::Toggle>& toggle, void (GameOptionPopup::*handler)(bool));
  void OnBgmChanged(bool isOn);
  void OnEffChanged(bool isOn);
  void OnToggle1Changed(bool isOn);
  void OnToggle2Changed(bool isOn);
  bool CanClick() const;
  void Close();
};

}  // namespace holm
