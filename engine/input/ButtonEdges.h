#pragma once
// Held state and this frame's press / release edges of a fixed set of buttons.
#include <cstddef>
#include <vector>

namespace holm {

class ButtonEdges {
 public:
  explicit ButtonEdges(size_t count) : _held(count), _down(count), _up(count) {}

  bool Held(size_t i) const { return i < _held.size() && _held[i]; }
  bool Down(size_t i) const { return i < _down.size() && _down[i]; }
  bool Up(size_t i) const { return i < _up.size() && _up[i]; }

  // A press after a release in the same frame must wait for the next frame, so that each frame
  // shows at most one press and one release per button, press first.
  bool PressMustWait(size_t i) const { return Up(i) && !Held(i); }
  void Press(size_t i);
  void Release(size_t i);
  void ReleaseAll();
  // Clears the edges; held buttons stay held.
  void NewFrame();
  void Clear();

 private:
  std::vector<bool> _held, _down, _up;
};

}  // namespace holm
