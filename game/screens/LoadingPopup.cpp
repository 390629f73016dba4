/*
 * Looks up the cover's background child; without one the handle is null.
 */
#include "game/screens/LoadingPopup.h"

namespace holm {

void LoadingPopup::SetChild() {
  Transform* bg = transform().Find("imgBg");
  imgBg = bg ? &bg->gameObject() : nullptr;
}

}  // namespace holm
