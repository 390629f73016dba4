#pragma once
// One pointer's state as handlers see it. Kept per pointer id for as long as it is pressed.
#include "engine/ui/RaycastResult.h"

namespace holm::ui {

struct PointerEventData {
  int pointerId = 0;
  // Pixels, origin at the bottom left.
  Vec2 position{0};
  // Movement since the previous event of this pointer.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  // The object under the pointer now, updated on every move (also while dragging something else).
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object whose handler took the press (pointer-down, else click), and the object hit.
  Handle<GameObject> pointerPress;
  Handle<GameObject> rawPointerPress;
  // The object that receives the drag, chosen at the press.
  Handle<GameObject> pointerDrag;
  Handle<GameObject> pointerEnter;
  bool eligibleForClick = false;
  bool dragging = false;
  bool pressed = false;
  int clickCount = 0;
  // Set by a handler that has dealt with the event.
  bool used = false;

  void Use() { used = true; }
};

}  // namespace holm::ui
