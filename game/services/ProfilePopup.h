#pragma once
// The game service's profile dialog, shown once, at the first sign-in: the player types the
// display name (printable ASCII without "|", as the service keeps it). Return or OK takes it, the
// back key or Cancel gives up the sign-in.
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/ViewBase.h"

namespace holm {

class ProfilePopup : public ViewBase {
 public:
  static std::string GetViewName() { return "ProfilePopup"; }
  static void Describe(ComponentTypeBuilder<ProfilePopup>& t) { ViewBase::Describe(t); }

  void SetChild() override;
  // Options: "name" (the proposed name), "ok" and "cancel" (callbacks, run after the dialog hides).
  void Initialize(const Options& options) override;
  void Update() override;
  void BackKeyAction() override;

  void OnClickOk();
  void OnClickCancel();
  // Adds typed text, keeping only what a display name may hold.
  void Type(const std::string& typed);
  void Erase();
  const std::string& name() const { return _name; }

  Handle<ui::Text> lblName;
  Handle<ui::Button> btnOk, btnCancel;

 private:
  void ShowName();
  void CloseWith(const LambdaFunc& callback);

  std::string _name;
  LambdaFunc _ok, _cancel;
};

}  // namespace holm
