#pragma once
// The sound switches and control-layout toggles that the pause and options menus share, found under
// the menu's "imgPopup". Each change is saved through the record and clicks, while the menu allows it.
#include <functional>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Toggle.h"
// Toggle.h only declares the group its handle points at.
#include "engine/ui/ToggleGroup.h"

namespace holm {

class SettingSwitches {
 public:
  // Finds the switches under `root` and wires them; a change acts only while `canClick` answers true.
  void BindSwitches(Transform& root, std::function<bool()> canClick);
  // Shows the saved settings without setting off the handlers.
  void ShowSwitches() const;

  Handle<ui::Toggle> btnBgm, btnEff, toggle1, toggle2;

 private:
  static void Wire(const Handle<ui::Toggle>& toggle, std::function<void(bool)> change);
};

}  // namespace holm
