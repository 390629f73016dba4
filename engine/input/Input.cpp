/*
 * Holds the input state in one function-local static and feeds it from a queue. The Inject calls
 * filter out invalid targets and append events; NewFrame clears the previous frame's edges, then
 * has InputEventApplier visit the events in order until one must wait. The getters read that same
 * state, so what they show changes only in NewFrame or Reset. Nothing here locks, so injecting and
 * reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <variant>

#include "engine/core/Log.h"

namespace holm {

namespace {

struct KeyEvent {
  KeyCode key;
  bool down;
};
struct PointerEvent {
  enum Kind { Down, Move, Up } kind;
  int id;
  Vec2 position;
};
struct GamepadConnectEvent {
  int index;
  bool connected;
};
struct GamepadAxisEvent {
  int index;
  GamepadAxis axis;
  float value;
};
struct GamepadButtonEvent {
  int index;
  GamepadButton button;
  bool down;
};
struct TextEvent {
  std::string text;
};
struct ReleaseAllEvent {};

using Event = std::variant<KeyEvent, PointerEvent, GamepadConnectEvent, GamepadAxisEvent, GamepadButtonEvent, TextEvent,
                           ReleaseAllEvent>;

struct State {
  ButtonEdges keys{kKeyCodeCount};
  // Sorted by id. Holds pressed pointers and, until the next NewFrame, those released this frame.
  std::vector<Pointer> pointers;
  Vec2 mousePosition{0, 0};
  Gamepad gamepads[Input::kMaxGamepads];
  std::string text;
  std::deque<Event> queue;
};

State& S() {
  static State state;
  return state;
}

size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }

bool ValidPad(int index) {
  if (index >= 0 && index < Input::kMaxGamepads) return true;
  Log::Once("input.padindex", "Input: gamepad index out of range, event ignored");
  return false;
}

Pointer* FindPointer(int id) {
  for (Pointer& p : S().pointers)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace

// Applies one queued event; false when it must wait for the next frame.
class InputEventApplier {
 public:
  // Releases never wait: down and up in one frame set both edges. For down, up, down, the second
  // down returns false and is tried again next frame.
  bool operator()(const KeyEvent& e) const {
    const size_t i = KeyIndex(e.key);
    if (!e.down) {
      S().keys.Release(i);
      return true;
    }
    if (S().keys.PressMustWait(i)) return false;
    S().keys.Press(i);
    return true;
  }

  bool operator()(const PointerEvent& e) const {
    // Done before the lookup because an unpressed mouse has no Pointer entry, yet its position
    // must still follow moves.
    if (e.id == Input::kMousePointerId) S().mousePosition = e.position;
    Pointer* p = FindPointer(e.id);
    switch (e.kind) {
      case PointerEvent::Down:
        if (p) return p->held;  // already pressed: nothing to do; released this frame: wait
        AddPointer(e.id, e.position);
        return true;
      case PointerEvent::Move:
      case PointerEvent::Up:
        // A move or release without a held pointer counts as handled; returning false here would
        // block the queue.
        if (!p || !p->held) return true;
        // Several moves in one frame add up: from x 10 to 15 to 12 gives a delta of 5 - 3 = 2.
        p->delta += e.position - p->position;
        p->position = e.position;
        if (e.kind == PointerEvent::Up) {
          p->held = false;
          p->up = true;
        }
        return true;
    }
    return true;
  }

  bool operator()(const GamepadConnectEvent& e) const {
    // The index is used unchecked here and in the other gamepad handlers, because ValidPad tested
    // it before the event was queued.
    Gamepad& pad = S().gamepads[e.index];
    if (pad.connected() != e.connected)
      Log::Info("Input: gamepad {} {}", e.index, e.connected ? "connected" : "disconnected");
    pad.SetConnected(e.connected);
    return true;
  }

  bool operator()(const GamepadAxisEvent& e) const {
    S().gamepads[e.index].SetAxis(e.axis, e.value);
    return true;
  }

  bool operator()(const GamepadButtonEvent& e) const {
    ButtonEdges& buttons = S().gamepads[e.index].buttons();
    const auto i = static_cast<size_t>(e.button);
    if (!e.down) {
      buttons.Release(i);
      return true;
    }
    if (buttons.PressMustWait(i)) return false;
    buttons.Press(i);
    return true;
  }

  bool operator()(const TextEvent& e) const {
    S().text += e.text;
    return true;
  }

  // Covers keys and pointers; gamepad buttons and axes keep their state.
  bool operator()(const ReleaseAllEvent&) const {
    S().keys.ReleaseAll();
    for (Pointer& p : S().pointers) {
      if (!p.held) continue;
      p.held = false;
      p.up = true;
    }
    return true;
  }

 private:
  static void AddPointer(int id, Vec2 position) {
    auto& list = S().pointers;
    Pointer p;
    p.id = id;
    p.position = position;
    p.down = true;
    p.held = true;
    // Inserting at the lower bound keeps the list ordered by id. The insertion may move the
    // elements, so a Pointer* obtained earlier must not be used afterwards.
    auto at = std::lower_bound(list.begin(), list.end(), id, [](const Pointer& a, int v) { return a.id < v; });
    list.insert(at, p);
  }
};

bool Input::GetKey(KeyCode key) { return S().keys.Held(KeyIndex(key)); }
bool Input::GetKeyDown(KeyCode key) { return S().keys.Down(KeyIndex(key)); }
bool Input::GetKeyUp(KeyCode key) { return S().keys.Up(KeyIndex(key)); }
bool Input::BackKey() { return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::Back); }
const std::string& Input::inputString() { return S().text; }

const std::vector<Pointer>& Input::pointers() { return S().pointers; }

const Pointer* Input::GetPointer(int id) { return FindPointer(id); }

Vec2 Input::mousePosition() { return S().mousePosition; }

const Gamepad& Input::GetGamepad(int index) {
  // A default pad, with no button held and all axes 0, lets callers use the result without a null
  // check.
  static const Gamepad disconnected;
  return (index >= 0 && index < kMaxGamepads) ? S().gamepads[index] : disconnected;
}

void Input::InjectKey(KeyCode key, bool down) {
  // None is what SdlInput::ToKeyCode gives for a key it does not map, so such keys end here.
  if (key == KeyCode::None || key == KeyCode::Count) return;
  S().queue.push_back(KeyEvent{key, down});
}

namespace {
void QueuePointer(PointerEvent::Kind kind, int id, Vec2 position) {
  // A NaN or infinity would otherwise spread into the pointer's position and delta.
  if (id < 0 || !Math::IsFinite(Vec3(position, 0))) {
    Log::Once("input.pointer", "Input: pointer event with a bad id or position ignored");
    return;
  }
  S().queue.push_back(PointerEvent{kind, id, position});
}
}  // namespace

void Input::InjectPointerDown(int id, Vec2 position) { QueuePointer(PointerEvent::Down, id, position); }
void Input::InjectPointerMove(int id, Vec2 position) { QueuePointer(PointerEvent::Move, id, position); }
void Input::InjectPointerUp(int id, Vec2 position) { QueuePointer(PointerEvent::Up, id, position); }

void Input::InjectGamepadConnected(int index, bool connected) {
  if (ValidPad(index)) S().queue.push_back(GamepadConnectEvent{index, connected});
}

void Input::InjectGamepadAxis(int index, GamepadAxis axis, float value) {
  if (ValidPad(index) && axis != GamepadAxis::Count) S().queue.push_back(GamepadAxisEvent{index, axis, value});
}

void Input::InjectGamepadButton(int index, GamepadButton button, bool down) {
  if (ValidPad(index) && button != GamepadButton::Count) S().queue.push_back(GamepadButtonEvent{index, button, down});
}

void Input::InjectText(const std::string& utf8) {
  if (!utf8.empty()) S().queue.push_back(TextEvent{utf8});
}

// Queued like the rest, so it also releases keys and pointers whose press is still waiting ahead
// of it.
void Input::InjectReleaseAll() { S().queue.push_back(ReleaseAllEvent{}); }

void Input::NewFrame() {
  State& s = S();
  s.keys.NewFrame();
  for (Gamepad& pad : s.gamepads) pad.buttons().NewFrame();
  // Released pointers must go before the queue runs: a press that waited on the same id succeeds
  // only once its old entry is gone.
  std::erase_if(s.pointers, [](const Pointer& p) { return p.up; });
  for (Pointer& p : s.pointers) {
    p.down = false;
    p.delta = Vec2(0, 0);
  }
  s.text.clear();
  // Events stop at the first one that has to wait, so their order is kept across frames.
  while (!s.queue.empty() && std::visit(InputEventApplier{}, s.queue.front())) s.queue.pop_front();
}

// Assigns into the same static object, so references handed out by the getters stay valid but read
// the fresh state.
void Input::Reset() { S() = State{}; }

}  // namespace holm
