/*
 * Holds an on/off value and keeps its checkmark and its group in step with it. Clicks and code go
 * through Set, which applies the group's rules before changing anything; the group switches its
 * other toggles off through ForceOff, which skips those rules. Membership follows the enabled
 * state: enabling registers the toggle, disabling or destroying it unregisters it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace holm::ui {

void Toggle::Describe(ComponentTypeBuilder<Toggle>& t) {
  DescribeSelectable(t);
  t.Field("graphic", &Toggle::graphic);
  // Loading a template goes through the silent setter, so listeners are not called for the initial
  // value.
  t.Property<bool>(
      "isOn", [](const Toggle& s) { return s.isOn(); }, [](Toggle& s, const bool& v) { s.SetIsOnWithoutNotify(v); });
  // Joins the group when enabled.
  t.Field("group", &Toggle::_group);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == _isOn) return;
  ToggleGroup* owner = group();
  // The rules apply only while both the group and this toggle are active; otherwise the toggle
  // changes on its own.
  const bool grouped = owner && owner->isActiveAndEnabled() && isActiveAndEnabled();
  // The group keeps its last toggle on when switching off is not allowed.
  if (grouped && !on && !owner->allowSwitchOff && owner->GetFirstActiveToggle() == this &&
      owner->ActiveToggles().size() == 1)
    return;
  // Set before the group is told and before listeners run, so they already see the new value. The
  // others' listeners hear "off" before this toggle's hear "on".
  _isOn = on;
  if (grouped && on) owner->NotifyToggleOn(*this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ForceOff(bool notify) {
  if (!_isOn) return;
  _isOn = false;
  ShowGraphic();
  if (notify) onValueChanged.Invoke(false);
}

// Leaves the old group first, so the toggle is never registered in two. A disabled toggle only
// stores the group and registers in OnEnable.
void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (ToggleGroup* old = group()) old->UnregisterToggle(*this);
  _group = newGroup;
  if (newGroup && isActiveAndEnabled()) {
    newGroup->RegisterToggle(*this);
    if (_isOn) newGroup->NotifyToggleOn(*this);
  }
}

void Toggle::ShowGraphic() {
  // Hides the mark by alpha alone; its object stays active.
  if (Graphic* mark = graphic.Get()) mark->SetTint(Vec4(1, 1, 1, _isOn ? 1.f : 0.f));
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* owner = group()) owner->RegisterToggle(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* owner = group()) owner->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* owner = group()) owner->UnregisterToggle(*this);
}

}  // namespace holm::ui
