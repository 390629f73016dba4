#pragma once
// Where the HUD's controls stand in the two control layouts: layout 1 mirrors layout 0 so the
// pedals sit under either hand.
#include "engine/scene/Transform.h"

namespace holm {

class ControlPlaces {
 public:
  // Moves the controls under `hud` to `layout` (0 or 1); any other layout leaves them where they are.
  static void Place(Transform& hud, int layout);
};

}  // namespace holm
