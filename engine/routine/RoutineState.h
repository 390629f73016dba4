#pragma once
// One started routine: its stack of coroutine frames (a routine awaiting another runs the other on
// top of itself), its owner and what it waits for. Owned by the scheduler, watched by handles.
#include <coroutine>
#include <vector>

#include "engine/routine/Wait.h"
#include "engine/scene/Component.h"

namespace holm {

class RoutineState {
 public:
  enum class Pass { Advance, EndOfFrame };

  RoutineState(Component& owner, std::coroutine_handle<> root);
  ~RoutineState();
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;

  // Not finished, not stopped, and its owner is alive on an active object.
  bool IsRunning() const { return !finished() && OwnerActive(); }
  bool finished() const { return _done || _stopped; }
  bool OwnerActive() const;
  const Component* owner() const { return _owner.Get(); }

  // Runs the innermost frame up to its next suspension; frees the frames once it ends or was stopped.
  void Resume();
  // Frees the frames now, or right after the current resumption when the routine stops itself.
  void Stop();

  // Whether the wait is over in a pass of this kind (conditions are called here).
  bool ReadyIn(Pass kind);

  // Called from the routine's awaiters.
  void BeginWait(Wait wait);
  void PushFrame(std::coroutine_handle<> frame) { _frames.push_back(frame); }
  void PopFrame();
  // The frame to continue once `frame` returns: its caller, or none at the root or after a stop.
  std::coroutine_handle<> CallerOf(std::coroutine_handle<> frame) const;

 private:
  void DestroyFrames();

  std::vector<std::coroutine_handle<>> _frames;  // root first
  Handle<Component> _owner;
  Wait _wait = Wait::ForFrame();
  long long _waitFrame = 0;
  double _deadline = 0;
  bool _running = false;
  bool _stopped = false;
  bool _done = false;
};

}  // namespace holm
