/*
 * Ties four toggles to the settings held by MainManager, in both directions. BindSwitches finds
 * them by path and gives each a handler that passes a change on; ShowSwitches copies the saved
 * values back. ShowSwitches reads the handles BindSwitches fills, so bind first; a toggle that was
 * not found is skipped by both.
 */
#include "game/screens/SettingSwitches.h"

#include "engine/scene/GameObject.h"
#include "game/data/UIConstants.h"
#include "game/progress/MainManager.h"
#include "game/shell/MyUtils.h"
#include "game/ui/ViewBase.h"

namespace holm {

namespace {

// A control layout toggle acts only as it is switched on; its partner switching off says nothing.
std::function<void(bool)> Layout(int controlType) {
  return [controlType](bool isOn) {
    if (isOn) MainManager::Instance()->SetControlType(controlType);
  };
}

}  // namespace

void SettingSwitches::BindSwitches(Transform& root, std::function<bool()> canClick) {
  btnBgm = ViewBase::FindChildComponent<ui::Toggle>(&root, "imgPopup/btnBgm");
  btnEff = ViewBase::FindChildComponent<ui::Toggle>(&root, "imgPopup/btnEff");
  toggle1 = ViewBase::FindChildComponent<ui::Toggle>(&root, "imgPopup/TogglePanel/Toggle1");
  toggle2 = ViewBase::FindChildComponent<ui::Toggle>(&root, "imgPopup/TogglePanel/Toggle2");
  // Wraps a change in the shared checks. The returned handler owns copies of canClick and the
  // change, as it outlives this call.
  const auto gated = [canClick](std::function<void(bool)> change, bool onlyOn) {
    return [canClick, change = std::move(change), onlyOn](bool isOn) {
      // The onlyOn test comes first, so a layout toggle switching off makes no sound and does not
      // ask canClick.
      if ((onlyOn && !isOn) || !canClick()) return;
      change(isOn);
      MyUtils::PlayClickSound(UIConstants::DefaultButtonSound);
    };
  };
  Wire(btnBgm, gated([](bool isOn) { MainManager::Instance()->SetAudioBgm(isOn); }, false));
  Wire(btnEff, gated([](bool isOn) { MainManager::Instance()->SetAudioEff(isOn); }, false));
  Wire(toggle1, gated(Layout(0), true));
  Wire(toggle2, gated(Layout(1), true));
}

void SettingSwitches::ShowSwitches() const {
  const MainManager* main = MainManager::Instance();
  if (ui::Toggle* bgm = btnBgm.Get()) bgm->SetIsOnWithoutNotify(main->GetAudioBgm());
  if (ui::Toggle* eff = btnEff.Get()) eff->SetIsOnWithoutNotify(main->GetAudioEff());
  // Control type 0 lights the first toggle and 1 the second, matching the numbers given to Layout;
  // another value lights neither.
  const int control = main->GetControlType();
  if (ui::Toggle* first = toggle1.Get()) first->SetIsOnWithoutNotify(control == 0);
  if (ui::Toggle* second = toggle2.Get()) second->SetIsOnWithoutNotify(control == 1);
}

void SettingSwitches::Wire(const Handle<ui::Toggle>& toggle, std::function<void(bool)> change) {
  ui::Toggle* target = toggle.Get();
  if (!target) return;
  // Clearing first keeps a repeated bind from running each change twice.
  target->onValueChanged.RemoveAllListeners();
  target->onValueChanged.AddListener(std::move(change));
}

}  // namespace holm
