#pragma once
// Translates SDL events into Input: the mouse is pointer 0, touch fingers are pointers from 1,
// keyboard keys, typed text, and game controllers with hot plugging (up to Input::kMaxGamepads).
#include <SDL.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace holm {

class SdlInput {
 public:
  SdlInput() = default;
  // Closes the controllers it opened, so it must go before SDL_Quit.
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // The window's drawable size; mouse coordinates arrive in window points, `pixelsPerPoint` apart.
  void SetWindowSize(int widthPixels, int heightPixels, float pixelsPerPoint = 1.f);
  // Events that are not input (quit, window changes) are left to the caller.
  void HandleEvent(const SDL_Event& event);

  static KeyCode ToKeyCode(SDL_Keycode key);
  static GamepadButton ToGamepadButton(Uint8 sdlButton);
  static GamepadAxis ToGamepadAxis(Uint8 sdlAxis);

 private:
  struct Controller {
    SDL_GameController* handle;
    SDL_JoystickID instance;
    int slot;
  };

  Vec2 FromWindowPoint(int x, int y) const;
  Vec2 FromNormalized(float x, float y) const;
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
  void AddController(int deviceIndex);
  void RemoveController(SDL_JoystickID instance);
  const Controller* FindController(SDL_JoystickID instance) const;
  int FreeSlot() const;

  int _width = 1280;
  int _height = 720;
  float _pixelsPerPoint = 1.f;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingers;
  std::vector<Controller> _controllers;
};

}  // namespace holm
