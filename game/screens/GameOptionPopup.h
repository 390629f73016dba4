#pragma once
// The lobby's options: sound switches, the driving control layout, and the version and player
// code to quote when asking for help.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/screens/SettingSwitches.h"
#include "game/ui/ViewBase.h"

namespace holm {

class GameOptionPopup : public ViewBase, public SettingSwitches {
 public:
  static std::string GetViewName() { return "GameOptionPopup"; }
  static void Describe(ComponentTypeBuilder<GameOptionPopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  void Initialize(const Options& options) override;
  void BackKeyAction() override;
  void OnClickExit();

  Handle<ui::Button> btnBg, btnExit;
  Handle<ui::Text> lblVersion, lblReward;

 private:
  void BindButton(const Handle<ui::Button>& button);
  bool CanClick() const;
  void Close();
};

}  // namespace holm
