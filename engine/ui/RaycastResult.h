#pragma once
// What a pointer is over: the topmost raycast target at a screen point.
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace holm::ui {

class Graphic;

struct RaycastResult {
  Handle<GameObject> gameObject;
  Handle<Graphic> graphic;
  int sortingOrder = 0;
  // Place in its canvas's draw order: higher is on top.
  int depth = 0;
  Vec2 screenPosition{0};
  // Canvas units.
  Vec2 worldPosition{0};

  GameObject* object() const { return gameObject.Get(); }
  bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace holm::ui
