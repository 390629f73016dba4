#pragma once
// The menu over a paused run: sound switches, the driving control layout, and retry, continue or
// exit. Retry and exit ask first, since either throws the run away.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
// Toggle.h only declares the group its handle points at.
#include "engine/ui/ToggleGroup.h"
#include "game/data/TextList.h"
#include "game/screens/SettingSwitches.h"
#include "game/ui/ViewBase.h"

namespace holm {

class GamePausePopup : public ViewBase, public SettingSwitches {
 public:
  static std::string GetViewName() { return "GamePausePopup"; }
  static void Describe(ComponentTypeBuilder<GamePausePopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  // "retry", "continue", "exit" (callbacks) and "multi" (a two-player run: no advertisement).
  void Initialize(const Options& options) override;
  void BackKeyAction() override;
  void OnClickExit();
  void OnClickRetry();
  void OnClickContinue();

  Handle<ui::Button> btnExit, btnRetry, btnYes;

 private:
  void BindButton(const Handle<ui::Button>& button, void (GamePausePopup::*handler)());
  bool CanClick() const;
  // Opens the yes/no question; yes hides the advertisement and runs `action`.
  void Confirm(const Handle<ui::Button>& pressed, TextList question, const LambdaFunc& action);
  void Resume();

  LambdaFunc _retry, _continue, _exit;
};

}  // namespace holm
