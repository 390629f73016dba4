#pragma once
// The keyboard and gamepad as a desktop player drives with them. Each query reads this frame's
// input; the on-screen controls decide when it applies (a finger on a control wins).
#include <optional>

namespace holm {

class DriveInput {
 public:
  // Stick values inside this are rest; triggers count as pressed from the second value on.
  static constexpr float kStickDeadZone = 0.15f;
  static constexpr float kTriggerPressed = 0.5f;

  // +1 turns the wheel counter-clockwise (Left, A), -1 clockwise (Right, D), 0 for none or both.
  static float SteerKeys();
  // The gamepad's left stick as a wheel share, -1 to 1 with +1 counter-clockwise (stick to the
  // left); empty while the stick rests.
  static std::optional<float> SteerStick();
  // Pedal held: 0 none, 1 accelerator (X, W, Up, right trigger), 2 brake (Z, S, Down, left
  // trigger); the brake wins when both are held.
  static int Pedal();
  // Gear position chosen this frame by 1-4 (P, R, N, D, the lever's order top to bottom).
  static std::optional<int> GearChosen();
  // +1 up the lever toward P (PageUp, left shoulder), -1 down toward D (PageDown, right shoulder), else 0.
  static int GearStep();
  // The horn went down this frame (H, the gamepad's bottom face button).
  static bool HornPressed();
};

}  // namespace holm
