/*
 * Tests a routine through a weak pointer, locking it so the state outlives the check.
 */
#include "engine/routine/RoutineHandle.h"

#include "engine/routine/RoutineState.h"

namespace holm {

bool RoutineHandle::IsRunning() const {
  const std::shared_ptr<RoutineState> state = _state.lock();
  return state && state->IsRunning();
}

}  // namespace holm
