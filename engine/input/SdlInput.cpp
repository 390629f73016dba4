/*
 * Converts SDL events into Input's Inject calls. HandleEvent sorts events by type; mouse and
 * finger positions are turned into bottom-left pixels using the size from SetWindowSize, which
 * therefore has to follow the window. Two tables give short-lived SDL ids a stable meaning:
 * _fingers maps a touch to a pointer id, and _controllers maps an opened device to a gamepad slot.
 * Because Input only queues what it is given, the effects show at its next NewFrame.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace holm {

SdlInput::~SdlInput() {
  // Input is not told about these closings, so its pads still read as connected afterwards.
  for (const Controller& c : _controllers) SDL_GameControllerClose(c.handle);
}

void SdlInput::SetWindowSize(int widthPixels, int heightPixels, float pixelsPerPoint) {
  // The negated comparison also rejects NaN, which <= 0 would let through. A rejected call keeps
  // the previous size and scale.
  if (widthPixels <= 0 || heightPixels <= 0 || !(pixelsPerPoint > 0)) return;
  _width = widthPixels;
  _height = heightPixels;
  _pixelsPerPoint = pixelsPerPoint;
}

// Window points have their origin at the top left; the game's pixels at the bottom left.
Vec2 SdlInput::FromWindowPoint(int x, int y) const {
  // With a height of 1440 and 2 pixels per point, y = 100 becomes 1439 - 200 = 1239.
  return Vec2(x * _pixelsPerPoint, static_cast<float>(_height - 1) - y * _pixelsPerPoint);
}

// SDL scales finger positions by (size - 1), so the corners land on the edge pixels.
Vec2 SdlInput::FromNormalized(float x, float y) const {
  x = std::clamp(x, 0.f, 1.f);
  y = std::clamp(y, 0.f, 1.f);
  // In a 1280 by 720 window, (0, 0) gives (0, 719) and (1, 1) gives (1279, 0).
  return Vec2(x * static_cast<float>(_width - 1), (1.f - y) * static_cast<float>(_height - 1));
}

KeyCode SdlInput::ToKeyCode(SDL_Keycode key) {
  // The offset arithmetic needs KeyCode to list its letters, digits and function keys
  // consecutively in SDL's order: SDLK_c is A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    // Both enter keys share one KeyCode, so with both down, letting go of either releases Return.
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    // The phone's back button, which Input::BackKey accepts alongside Escape.
    case SDLK_AC_BACK:
      return KeyCode::Back;
    default:
      return KeyCode::None;
  }
}

GamepadButton SdlInput::ToGamepadButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DPadRight;
    default:
      // Count stands for "no counterpart"; InjectGamepadButton drops it, so unmapped buttons have
      // no effect.
      return GamepadButton::Count;
  }
}

GamepadAxis SdlInput::ToGamepadAxis(Uint8 sdlAxis) {
  switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      // InjectGamepadAxis drops Count in the same way.
      return GamepadAxis::Count;
  }
}

void SdlInput::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger, event.type);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is not a new press.
      if (event.key.repeat == 0) Input::InjectKey(ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      Input::InjectText(event.text.text);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For this event SDL puts a device index in which; the other controller events carry the
      // instance id, so the two must not be mixed up.
      AddController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemoveController(event.cdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // Controllers that were never given a slot are not found, and their events are dropped.
      if (const Controller* c = FindController(event.caxis.which)) {
        const GamepadAxis axis = ToGamepadAxis(event.caxis.axis);
        // SDL's range is lopsided: -32768 / 32767 falls just below -1, so the low end is clamped.
        float value = std::max(-1.f, event.caxis.value / 32767.f);
        // SDL's sticks point +y down; the game's point +y up.
        if (axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY) value = -value;
        Input::InjectGamepadAxis(c->slot, axis, value);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const Controller* c = FindController(event.cbutton.which))
        Input::InjectGamepadButton(c->slot, ToGamepadButton(event.cbutton.button),
                                   event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_WINDOWEVENT:
      // Releases that happen while another window has focus never reach us.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::InjectReleaseAll();
      break;
    default:
      break;
  }
}

void SdlInput::HandleMouse(const SDL_Event& event) {
  // SDL mirrors touches as mouse events; the fingers already arrive as their own pointers.
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which != SDL_TOUCH_MOUSEID)
      Input::InjectPointerMove(Input::kMousePointerId, FromWindowPoint(event.motion.x, event.motion.y));
    return;
  }
  const SDL_MouseButtonEvent& b = event.button;
  // Only the left button acts as pointer 0; other buttons would otherwise press and release that
  // same pointer.
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = FromWindowPoint(b.x, b.y);
  if (event.type == SDL_MOUSEBUTTONDOWN)
    Input::InjectPointerDown(Input::kMousePointerId, position);
  else
    Input::InjectPointerUp(Input::kMousePointerId, position);
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
  // Finger ids are only meaningful within their touch device, so the pair is the key.
  const auto key = std::make_pair(finger.touchId, finger.fingerId);
  const Vec2 position = FromNormalized(finger.x, finger.y);
  auto it = _fingers.find(key);
  if (type == SDL_FINGERDOWN) {
    if (it != _fingers.end()) return;
    // The smallest free id, so a lone finger is always pointer 1.
    int id = 1;
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
    // With fingers 1 and 2 down, lifting 1 frees its id for the next touch while 2 keeps its own.
    // If lift and touch fall in one frame, Input holds the new press back until the next.
    _fingers.emplace(key, id);
    Input::InjectPointerDown(id, position);
    return;
  }
  // Motion or release of a finger whose press was not recorded has no pointer id to use.
  if (it == _fingers.end()) return;
  if (type == SDL_FINGERMOTION) {
    Input::InjectPointerMove(it->second, position);
    return;
  }
  Input::InjectPointerUp(it->second, position);
  // Only a finger-up frees the id. After a focus loss the entry remains, and Input ignores the
  // finger's later moves and release because its pointer is no longer held.
  _fingers.erase(it);
}

// The result points into _controllers, so adding or removing a controller can invalidate it.
const SdlInput::Controller* SdlInput::FindController(SDL_JoystickID instance) const {
  for (const Controller& c : _controllers)
    if (c.instance == instance) return &c;
  return nullptr;
}

// Picks the lowest unused slot, or -1 when all are taken. Slots do not shift: if the pad in slot 0
// leaves, the one in slot 1 stays there and the next arrival gets 0.
int SdlInput::FreeSlot() const {
  for (int slot = 0; slot < Input::kMaxGamepads; ++slot)
    if (std::none_of(_controllers.begin(), _controllers.end(), [slot](const Controller& c) { return c.slot == slot; }))
      return slot;
  return -1;
}

void SdlInput::AddController(int deviceIndex) {
  SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
  if (!handle) {
    Log::Warn("Input: cannot open game controller {}: {}", deviceIndex, SDL_GetError());
    return;
  }
  // The device index can change as devices come and go, so the instance id is stored for matching
  // later events.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
  // SDL may announce a device twice; the second open only added a reference.
  if (FindController(instance)) {
    SDL_GameControllerClose(handle);
    return;
  }
  const int slot = FreeSlot();
  if (slot < 0) {
    Log::Warn("Input: more than {} game controllers; ignoring the new one", Input::kMaxGamepads);
    // A controller without a slot is closed at once, since only entries in _controllers are closed
    // later.
    SDL_GameControllerClose(handle);
    return;
  }
  _controllers.push_back(Controller{handle, instance, slot});
  Input::InjectGamepadConnected(slot, true);
}

void SdlInput::RemoveController(SDL_JoystickID instance) {
  auto it = std::find_if(_controllers.begin(), _controllers.end(),
                         [instance](const Controller& c) { return c.instance == instance; });
  // Covers devices that failed to open or were turned away for lack of a slot.
  if (it == _controllers.end()) return;
  SDL_GameControllerClose(it->handle);
  // Uses the slot before the entry is erased. When applied, the disconnect also releases the pad's
  // buttons and zeroes its axes.
  Input::InjectGamepadConnected(it->slot, false);
  _controllers.erase(it);
}

}  // namespace holm
