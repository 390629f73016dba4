#pragma once
// A subsystem the frame loop calls at fixed points of every frame (input, physics, UI,
// routines, tweens, rendering, audio). Each hook is optional.

namespace holm {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // 1. Platform events into input state.
  virtual void PollEvents() {}
  // 3. After FixedUpdate, once per fixed step: simulate and send contact messages.
  virtual void FixedStep(float fixedDeltaTime) {}
  // 4. After Update: UI pointer dispatch.
  virtual void AfterUpdate() {}
  // 5. Routines and tweens advance.
  virtual void Advance() {}
  // 6. After LateUpdate.
  virtual void Render() {}
  // 6. After rendering, before deferred destroys.
  virtual void EndOfFrame() {}
};

}  // namespace holm
