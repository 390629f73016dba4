#pragma once
// Starts each frame's input: the platform's events are pumped into Input, then the frame's edges roll.
#include <functional>

#include "engine/app/EngineSystem.h"

namespace holm {

class InputSystem : public EngineSystem {
 public:
  // Runs first in every frame to translate the platform's pending events (the window's event loop).
  void SetEventPump(std::function<void()> pump) { _pump = std::move(pump); }
  void PollEvents() override;

 private:
  std::function<void()> _pump;
};

}  // namespace holm
