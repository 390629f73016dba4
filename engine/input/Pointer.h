#pragma once
// One pressed pointer: the mouse (id 0) or a finger (ids from 1).
#include "engine/core/Math.h"

namespace holm {

struct Pointer {
  int id = 0;
  // Pixels, origin at the bottom left of the window.
  Vec2 position{0, 0};
  // Movement during this frame.
  Vec2 delta{0, 0};
  // Went down this frame.
  bool down = false;
  // Is pressed now.
  bool held = false;
  // Went up this frame; the pointer is gone next frame.
  bool up = false;
};

}  // namespace holm
