#include "engine/input/Gamepad.h"

#include <algorithm>
#include <cmath>

namespace holm {

float Gamepad::Axis(GamepadAxis axis) const {
  const auto i = static_cast<size_t>(axis);
  return i < kAxisCount ? _axes[i] : 0.f;
}

void Gamepad::SetConnected(bool connected) {
  _connected = connected;
  if (connected) return;
  // A pad pulled out mid-press must not leave the game holding its buttons or sticks.
  _buttons.ReleaseAll();
  _axes.fill(0.f);
}

void Gamepad::SetAxis(GamepadAxis axis, float value) {
  const auto i = static_cast<size_t>(axis);
  if (i >= kAxisCount || !std::isfinite(value)) return;
  const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
  _axes[i] = std::clamp(value, trigger ? 0.f : -1.f, 1.f);
}

}  // namespace holm
