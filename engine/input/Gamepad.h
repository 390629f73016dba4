#pragma once
// State of one game controller slot.
#include <array>
#include <cstddef>

#include "engine/input/ButtonEdges.h"

namespace holm {

// Stick axes are -1..1 with +x right and +y up; triggers are 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Face buttons by position (South is the bottom one).
enum class GamepadButton {
  South,
  East,
  West,
  North,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};

class Gamepad {
 public:
  static constexpr size_t kAxisCount = static_cast<size_t>(GamepadAxis::Count);
  static constexpr size_t kButtonCount = static_cast<size_t>(GamepadButton::Count);

  bool connected() const { return _connected; }
  float Axis(GamepadAxis axis) const;
  bool GetButton(GamepadButton button) const { return _buttons.Held(Index(button)); }
  bool GetButtonDown(GamepadButton button) const { return _buttons.Down(Index(button)); }
  bool GetButtonUp(GamepadButton button) const { return _buttons.Up(Index(button)); }

 private:
  friend class Input;
  friend class InputEventApplier;
  static size_t Index(GamepadButton button) { return static_cast<size_t>(button); }
  ButtonEdges& buttons() { return _buttons; }
  void SetConnected(bool connected);
  void SetAxis(GamepadAxis axis, float value);

  bool _connected = false;
  std::array<float, kAxisCount> _axes{};
  ButtonEdges _buttons{kButtonCount};
};

}  // namespace holm
