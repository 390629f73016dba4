/*
 * Links nested coroutines into one stack kept by the RoutineState they share. Awaiting a Routine
 * pushes its frame and transfers control to it; when it ends, control goes to its caller, whose
 * await_resume pops and destroys the finished callee.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"

namespace holm {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_frame) _frame.destroy();
    _frame = std::exchange(other._frame, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

std::coroutine_handle<> Routine::promise_type::CallAwaiter::await_suspend(FrameHandle caller) {
  _state = caller.promise().state;
  // The callee needs the state before it runs, since its own waits and calls go through it.
  _callee.promise().state = _state;
  _state->PushFrame(_callee);
  return _callee;
}

void Routine::promise_type::CallAwaiter::await_resume() const {
  // Still null when an empty Routine was awaited: nothing was pushed then, so nothing may be
  // popped.
  if (_state) _state->PopFrame();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(FrameHandle frame) noexcept {
  RoutineState* state = frame.promise().state;
  return state ? state->CallerOf(frame) : std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("Routine stopped by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Routine stopped by an unknown exception");
  }
  // This runs inside Resume, so Stop just marks the state; FinalAwaiter then gets no caller to
  // continue, and the whole stack ends.
  if (state) state->Stop();
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
  return WaitAwaiter(WaitUntil([other] { return !other.IsRunning(); }));
}

}  // namespace holm
