/*
 * Keeps a list of handles to its member toggles and makes them exclusive. A toggle that comes on
 * calls NotifyToggleOn, which forces the others off; Start runs EnsureValidState to settle
 * whatever values the toggles began with. Registration order matters, since the earliest
 * registered toggle wins when one has to be chosen.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace holm::ui {

void ToggleGroup::Describe(ComponentTypeBuilder<ToggleGroup>& t) {
  t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

// Returns a separate list, so listeners that register or unregister toggles do not disturb a loop
// over it. Handles whose toggle is gone are left out.
std::vector<Toggle*> ToggleGroup::LiveToggles() const {
  std::vector<Toggle*> out;
  for (const Handle<Toggle>& handle : _toggles)
    if (Toggle* toggle = handle.Get()) out.push_back(toggle);
  return out;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  for (const Handle<Toggle>& handle : _toggles)
    if (handle.Get() == &toggle) return;
  _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Also clears out handles whose toggle no longer exists.
  std::erase_if(_toggles, [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on = LiveToggles();
  std::erase_if(on, [](Toggle* t) { return !t->isOn(); });
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* toggle : LiveToggles())
    if (toggle->isOn()) return toggle;
  return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  for (Toggle* other : LiveToggles())
    if (other != &toggle) other->ForceOff(notify);
}

// Uses ForceOff, so none stays on even when allowSwitchOff is false, until EnsureValidState or a
// click turns one on.
void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* toggle : LiveToggles()) toggle->ForceOff(notify);
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> toggles = LiveToggles();
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) toggles.front()->SetIsOn(true);
  const std::vector<Toggle*> on = ActiveToggles();
  // Starts at 1 to keep the first. The others pass the keep-one-on check in Toggle::Set because
  // they are not the first active toggle.
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace holm::ui
