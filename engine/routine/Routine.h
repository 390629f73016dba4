#pragma once
// A routine: a coroutine owned by a component that waits between its steps.
//
//   Routine GameView::TimerUpdate(float timer) {
//     while (_playTime >= 0) { Refresh(); co_await WaitForSeconds(0.25f); ... }
//   }
//   Routines::Start(*this, TimerUpdate(60.9f));
//
// A routine may co_await a Wait (NextFrame(), WaitForSeconds(s), ...), another Routine (run at once
// on top of this one; this one goes on when it ends) or a RoutineHandle (until that routine ends).
// Take parameters by value: the routine outlives the call that made it. Coroutine lambdas must not
// capture, for the same reason.
#include <coroutine>
#include <utility>

#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineState.h"
#include "engine/routine/Wait.h"

namespace holm {

class Routine {
 public:
  class promise_type;
  using FrameHandle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // A routine that was never started is freed here.
  ~Routine();

  // Hands the unstarted frame to whoever runs it.
  FrameHandle Release() { return std::exchange(_frame, {}); }

 private:
  explicit Routine(FrameHandle frame) : _frame(frame) {}

  FrameHandle _frame;
};

class Routine::promise_type {
 public:
  // Suspends into the owning state's wait.
  class WaitAwaiter {
   public:
    explicit WaitAwaiter(Wait wait) : _wait(std::move(wait)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameHandle frame) { frame.promise().state->BeginWait(std::move(_wait)); }
    void await_resume() const noexcept {}

   private:
    Wait _wait;
  };

  // Runs a callee on top of the caller's stack; frees it when the caller goes on.
  class CallAwaiter {
   public:
    explicit CallAwaiter(FrameHandle callee) : _callee(callee) {}
    bool await_ready() const noexcept { return !_callee; }
    std::coroutine_handle<> await_suspend(FrameHandle caller);
    void await_resume() const;

   private:
    FrameHandle _callee;
    RoutineState* _state = nullptr;
  };

  class FinalAwaiter {
   public:
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(FrameHandle frame) noexcept;
    void await_resume() const noexcept {}
  };

  Routine get_return_object() { return Routine(FrameHandle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  // An escaping exception stops the routine with a log line.
  void unhandled_exception();

  WaitAwaiter await_transform(Wait wait) { return WaitAwaiter(std::move(wait)); }
  CallAwaiter await_transform(Routine&& callee) { return CallAwaiter(callee.Release()); }
  WaitAwaiter await_transform(const RoutineHandle& other);

  RoutineState* state = nullptr;
};

}  // namespace holm
