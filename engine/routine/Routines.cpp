/*
 * Forwards to whichever scheduler is current; without one, Start returns an empty handle and
 * StopAll does nothing. Stop needs no scheduler, because the handle leads to the state itself.
 */
#include "engine/routine/Routines.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace holm {

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  RoutineScheduler* scheduler = RoutineScheduler::Current();
  if (!scheduler) {
    Log::Once("routines.noScheduler", "Routine not started: no routine scheduler runs");
    return {};
  }
  return scheduler->Start(owner, std::move(routine));
}

void Routines::Stop(const RoutineHandle& handle) {
  if (std::shared_ptr<RoutineState> state = handle.state()) state->Stop();
}

void Routines::StopAll(const Component& owner) {
  if (RoutineScheduler* scheduler = RoutineScheduler::Current()) scheduler->StopAll(owner);
}

}  // namespace holm
