#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff one stays on: clicking the one
// that is on leaves it on, and when the group starts with none on, the first is switched on.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm::ui {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  static void Describe(ComponentTypeBuilder<ToggleGroup>& t);

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);
  // `toggle` came on: the others go off.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Exactly one on when switching off is not allowed; at most one otherwise.
  void EnsureValidState();

  void Start() override;

 private:
  std::vector<Toggle*> LiveToggles() const;

  std::vector<Handle<Toggle>> _toggles;
};

}  // namespace holm::ui
