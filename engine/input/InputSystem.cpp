/*
 * Pumps the platform's events first, so they count in this frame.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace holm {

void InputSystem::PollEvents() {
  if (_pump) _pump();
  Input::NewFrame();
}

}  // namespace holm
