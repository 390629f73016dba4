#pragma once
// Per-frame input state: keys, pointers (mouse and fingers), the back key, gamepads and typed text.
// Platform layers and tests inject events; they take effect at the start of the next frame, and the
// press / release edges they cause last exactly that frame.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pointer.h"

namespace holm {

class Input {
 public:
  static constexpr int kMousePointerId = 0;
  static constexpr int kMaxGamepads = 4;

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Escape or the phone's back button went down this frame.
  static bool BackKey();
  // UTF-8 text typed this frame.
  static const std::string& inputString();

  // Pointers pressed now or released this frame, ordered by id.
  static const std::vector<Pointer>& pointers();
  // Null when that pointer is neither pressed nor released this frame.
  static const Pointer* GetPointer(int id);
  // Last known mouse position, pressed or not.
  static Vec2 mousePosition();

  // A disconnected pad for an index outside 0..kMaxGamepads-1.
  static const Gamepad& GetGamepad(int index);

  // Event injection, queued until the next NewFrame.
  static void InjectKey(KeyCode key, bool down);
  static void InjectPointerDown(int id, Vec2 position);
  static void InjectPointerMove(int id, Vec2 position);
  static void InjectPointerUp(int id, Vec2 position);
  static void InjectGamepadConnected(int index, bool connected);
  static void InjectGamepadAxis(int index, GamepadAxis axis, float value);
  static void InjectGamepadButton(int index, GamepadButton button, bool down);
  static void InjectText(const std::string& utf8);
  // Everything held on the keyboard and pointers goes up (the window lost focus).
  static void InjectReleaseAll();

  // Starts a frame: drops last frame's edges and released pointers, then applies queued events.
  static void NewFrame();
  // Forgets all state and queued events.
  static void Reset();
};

}  // namespace holm
