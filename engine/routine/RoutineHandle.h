#pragma once
// A weak reference to a started routine: safe to keep and test after the routine ended.
#include <memory>

namespace holm {

class RoutineState;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

  // False once the routine finished or was stopped, or its owner is gone or inactive.
  bool IsRunning() const;
  std::shared_ptr<RoutineState> state() const { return _state.lock(); }

 private:
  std::weak_ptr<RoutineState> _state;
};

}  // namespace holm
