#pragma once
// Base of the lobby menus that grow out of their button: buttons act only while the menu is on
// top, unlocked and still; opening shows the side advertisement once it has grown, closing hides it.
#include "engine/ui/Button.h"
#include "game/screens/GrowOutMenu.h"
#include "game/ui/ViewBase.h"

namespace holm {

class GrowOutPopup : public ViewBase {
 public:
  explicit GrowOutPopup(const Vec3& origin) : _menu(origin) {}

  void BackKeyAction() override { Close({}); }

 protected:
  // Call from Initialize, after the children are found.
  void OpenMenu();
  bool CanClick() const;
  // The standard press on `button`; false when the menu does not take presses now.
  bool Press(const Handle<ui::Button>& button);
  // Shrinks back into the button, then hides (kept for reuse).
  void Close(const Handle<ui::Button>& pressed);

  GrowOutMenu _menu;
};

}  // namespace holm
