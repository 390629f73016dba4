#pragma once
// Wires a button's click to a handler of the screen that owns it. The screen may be gone by the
// time the click arrives (a scene change), so it is held by a handle.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace holm {

template <typename Owner>
void BindClick(ui::Button* button, Owner& owner, void (Owner::*handler)()) {
  if (!button) return;
  Handle<Owner> self(&owner);
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([self, handler] {
    if (Owner* kept = self.Get()) (kept->*handler)();
  });
}

}  // namespace holm
