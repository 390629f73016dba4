/*
 * Turns press and release calls into held state plus one-frame edges.
 */
#include "engine/input/ButtonEdges.h"

#include <algorithm>

namespace holm {

void ButtonEdges::Press(size_t i) {
  // Pressing a button already held adds no second down edge.
  if (i >= _held.size() || _held[i]) return;
  _held[i] = true;
  _down[i] = true;
}

void ButtonEdges::Release(size_t i) {
  if (i >= _held.size() || !_held[i]) return;
  _held[i] = false;
  _up[i] = true;
}

void ButtonEdges::ReleaseAll() {
  // Release skips buttons that are not held, so those get no up edge.
  for (size_t i = 0; i < _held.size(); ++i) Release(i);
}

void ButtonEdges::NewFrame() {
  std::fill(_down.begin(), _down.end(), false);
  std::fill(_up.begin(), _up.end(), false);
}

void ButtonEdges::Clear() {
  std::fill(_held.begin(), _held.end(), false);
  NewFrame();
}

}  // namespace holm
