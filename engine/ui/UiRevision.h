#pragma once
// Numbers that tell one state of UI geometry from every other: each call returns a new one, so a
// cache keyed by a revision can never mistake another mesh's contents for its own.
#include <cstdint>

namespace holm::ui {

inline uint64_t NextUiRevision() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace holm::ui
