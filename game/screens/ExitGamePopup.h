#pragma once
// The lobby's quit question, with a way to the maker's other games on the side.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ViewBase.h"

namespace holm {

class ExitGamePopup : public ViewBase {
 public:
  static std::string GetViewName() { return "ExitGamePopup"; }
  static void Describe(ComponentTypeBuilder<ExitGamePopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  void Initialize(const Options& options) override;
  void BackKeyAction() override;
  void OnClickNo();
  void OnClickMore();
  void OnClickYes();

  Handle<ui::Text> lblText;
  Handle<ui::Button> btnNo, btnMore, btnYes;

 private:
  void Bind(const Handle<ui::Button>& button, void (ExitGamePopup::*handler)());
  bool CanClick() const;
  void Close();
};

}  // namespace holm
