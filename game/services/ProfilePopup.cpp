/*
 * A dialog for typing a profile name, fed directly from the keyboard. Update passes typed
 * characters and Backspace to Type and Erase, and both end in ShowName, which redraws the name and
 * enables the OK button only for a name the service would accept. Either way out goes through
 * CloseWith, which hides the dialog and then runs the opener's callback.
 */
#include "game/services/ProfilePopup.h"

#include "engine/input/Input.h"
#include "game/services/LocalGameService.h"
#include "game/ui/UIManager.h"

namespace holm {

namespace {

void Wire(ui::Button* button, Handle<ProfilePopup> self, void (ProfilePopup::*handler)()) {
  if (!button) return;
  // SetChild runs on every Initialize, so old listeners are removed first; otherwise one click
  // would fire several times.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([self, handler] {
    if (ProfilePopup* popup = self.Get()) (popup->*handler)();
  });
}

}  // namespace

void ProfilePopup::SetChild() {
  lblName = FindChildComponent<ui::Text>(&transform(), "imgPanel/imgField/lblName");
  btnOk = FindChildComponent<ui::Button>(&transform(), "imgPanel/btnOk");
  btnCancel = FindChildComponent<ui::Button>(&transform(), "imgPanel/btnCancel");
  Handle<ProfilePopup> self(this);
  Wire(btnOk.Get(), self, &ProfilePopup::OnClickOk);
  Wire(btnCancel.Get(), self, &ProfilePopup::OnClickCancel);
}

void ProfilePopup::Initialize(const Options& options) {
  SetChild();
  // Type appends, so the name from an earlier opening has to go first.
  _name.clear();
  Type(options.Get<std::string>("name", ""));
  _ok = options.Get<LambdaFunc>("ok", [] {});
  _cancel = options.Get<LambdaFunc>("cancel", [] {});
}

void ProfilePopup::Update() {
  // Keys belong to the top view alone; a dialog opened over this one must not type into it.
  if (!UIManager::Instance()->IsTopView(GetViewName())) return;
  if (!Input::inputString().empty()) Type(Input::inputString());
  if (Input::GetKeyDown(KeyCode::Backspace)) Erase();
  if (Input::GetKeyDown(KeyCode::Return)) OnClickOk();
}

void ProfilePopup::Type(const std::string& typed) {
  for (char c : typed) {
    if (_name.size() >= LocalGameService::kMaxNameLength) break;
    // A leading space would be trimmed away by the service anyway.
    if (c == ' ' && _name.empty()) continue;
    if (c >= 0x20 && c < 0x7f && c != '|') _name += c;
  }
  ShowName();
}

void ProfilePopup::Erase() {
  if (!_name.empty()) _name.pop_back();
  ShowName();
}

void ProfilePopup::ShowName() {
  if (ui::Text* label = lblName.Get()) label->SetText(_name + "_");
  if (ui::Button* ok = btnOk.Get()) ok->SetInteractable(LocalGameService::CleanName(_name).has_value());
}

void ProfilePopup::OnClickOk() {
  // Tested again because the Return key gets here without passing the disabled button.
  if (!LocalGameService::CleanName(_name)) return;
  CloseWith(_ok);
}

void ProfilePopup::OnClickCancel() { CloseWith(_cancel); }

void ProfilePopup::BackKeyAction() { OnClickCancel(); }

void ProfilePopup::CloseWith(const LambdaFunc& callback) {
  // A copy: the callback may open the dialog again.
  LambdaFunc action = callback;
  // Hidden before the callback runs, so that a dialog the callback reopens is not closed again.
  UIManager::Instance()->Hide(GetViewName());
  if (action) action();
}

}  // namespace holm
