/*
 * Polls the keyboard and the first connected gamepad and reduces them to plain wheel, pedal, lever
 * and horn values. Nothing is remembered between calls: steering and pedals read what is held now,
 * while gears and the horn read presses that began this frame, so a caller that skips a frame can
 * miss one.
 */
#include "game/vehicle/controls/DriveInput.h"

#include <array>
#include <cmath>

#include "engine/input/Input.h"

namespace holm {
namespace {

constexpr std::array kAccelKeys{KeyCode::X, KeyCode::W, KeyCode::UpArrow};
constexpr std::array kBrakeKeys{KeyCode::Z, KeyCode::S, KeyCode::DownArrow};
constexpr std::array kLeftKeys{KeyCode::LeftArrow, KeyCode::A};
constexpr std::array kRightKeys{KeyCode::RightArrow, KeyCode::D};
// Lever positions in the order 1-4 name them: P, R, N, D.
constexpr std::array kGearKeys{KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
// Runs parallel to kGearKeys: key 1 is slot 0 and gives 3, since lever positions count upward from
// D at 0 to P at 3.
constexpr std::array kGearOfKey{3, 2, 1, 0};

template <size_t N>
bool AnyHeld(const std::array<KeyCode, N>& keys) {
  for (KeyCode key : keys)
    if (Input::GetKey(key)) return true;
  return false;
}

// The first connected pad, or null.
const Gamepad* Pad() {
  for (int i = 0; i < Input::kMaxGamepads; ++i)
    if (Input::GetGamepad(i).connected()) return &Input::GetGamepad(i);
  return nullptr;
}

bool TriggerPressed(GamepadAxis trigger) {
  const Gamepad* pad = Pad();
  return pad && pad->Axis(trigger) >= DriveInput::kTriggerPressed;
}

bool PadButtonDown(GamepadButton button) {
  const Gamepad* pad = Pad();
  return pad && pad->GetButtonDown(button);
}

}  // namespace

float DriveInput::SteerKeys() { return (AnyHeld(kLeftKeys) ? 1.f : 0.f) - (AnyHeld(kRightKeys) ? 1.f : 0.f); }

std::optional<float> DriveInput::SteerStick() {
  const Gamepad* pad = Pad();
  if (!pad) return std::nullopt;
  const float x = pad->Axis(GamepadAxis::LeftX);
  // The negated comparison makes a NaN reading count as rest too.
  if (!(std::abs(x) > kStickDeadZone)) return std::nullopt;
  // Rescaled past the dead zone so the wheel leaves 0 smoothly.
  const float share = (std::abs(x) - kStickDeadZone) / (1.f - kStickDeadZone);
  // A stick at 0.575 to the right gives (0.575 - 0.15) / 0.85 = 0.5, returned as -0.5.
  return x < 0 ? share : -share;
}

int DriveInput::Pedal() {
  // BreakAccelButton hands these numbers to Apply unchanged, so they must stay equal to its kBreak
  // and kAccel.
  if (AnyHeld(kBrakeKeys) || TriggerPressed(GamepadAxis::LeftTrigger)) return 2;
  if (AnyHeld(kAccelKeys) || TriggerPressed(GamepadAxis::RightTrigger)) return 1;
  return 0;
}

std::optional<int> DriveInput::GearChosen() {
  // When two keys go down in the same frame the lower number wins: 1 and 4 together give P.
  for (size_t i = 0; i < kGearKeys.size(); ++i)
    if (Input::GetKeyDown(kGearKeys[i])) return kGearOfKey[i];
  return std::nullopt;
}

int DriveInput::GearStep() {
  const bool up = Input::GetKeyDown(KeyCode::PageUp) || PadButtonDown(GamepadButton::LeftShoulder);
  const bool down = Input::GetKeyDown(KeyCode::PageDown) || PadButtonDown(GamepadButton::RightShoulder);
  return (up ? 1 : 0) - (down ? 1 : 0);
}

bool DriveInput::HornPressed() { return Input::GetKeyDown(KeyCode::H) || PadButtonDown(GamepadButton::South); }

}  // namespace holm
