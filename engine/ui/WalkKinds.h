#pragma once
// What each component met on a canvas walk is to it: a rectangle to refresh, an element to visit,
// or neither. Remembered in walk order by instance id (never reused), so a walk that meets the
// same components as the last one asks no type questions; from the first difference on, the
// rest is looked at again.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace holm {
class Component;
}

namespace holm::ui {

class CanvasElement;
class RectTransform;

class WalkKinds {
 public:
  struct Kind {
    RectTransform* rect = nullptr;
    CanvasElement* element = nullptr;
  };

  void Begin() { _next = 0; }
  // The next component of the walk.
  Kind Of(Component& component);
  void End() { _seen.resize(_next); }

 private:
  struct Seen {
    uint64_t id = 0;
    Kind kind;
  };

  std::vector<Seen> _seen;
  size_t _next = 0;
};

}  // namespace holm::ui
