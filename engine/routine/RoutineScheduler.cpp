/*
 * Keeps started routines in a list and, in each pass, resumes those whose wait is over. Start runs
 * a routine up to its first wait; Stop marks its entry finished but leaves it in the list until
 * the end of a pass, so indices stay valid while routine code starts or stops others. Nested
 * schedulers link through _previous, which becomes current again when the newest one goes.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {
RoutineScheduler* g_current = nullptr;
}

RoutineScheduler::RoutineScheduler() : _previous(g_current) { g_current = this; }

RoutineScheduler::~RoutineScheduler() {
  // Stopping may run destructors that reach the scheduler again; keep it whole until all are done.
  for (size_t i = 0; i < _routines.size(); ++i) _routines[i]->Stop();
  _routines.clear();
  if (g_current == this) g_current = _previous;
}

RoutineScheduler* RoutineScheduler::Current() { return g_current; }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::FrameHandle frame = routine.Release();
  if (!frame) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Warn("Routine not started: the object \"{}\" is inactive", owner.name());
    // Release gave up the Routine's ownership, so a refused frame has to be freed by hand.
    frame.destroy();
    return {};
  }
  auto state = std::make_shared<RoutineState>(owner, frame);
  // Must precede Resume: the first co_await already reaches the state through the promise.
  frame.promise().state = state.get();
  // Listed before it runs, so a StopAll from its first step finds it.
  _routines.push_back(state);
  state->Resume();
  return RoutineHandle(state);
}

void RoutineScheduler::StopAll(const Component& owner) {
  // The size is read anew each round, because destroying frames can run code that starts routines.
  for (size_t i = 0; i < _routines.size(); ++i)
    if (_routines[i]->owner() == &owner) _routines[i]->Stop();
}

size_t RoutineScheduler::runningCount() const {
  return std::count_if(_routines.begin(), _routines.end(), [](auto& s) { return !s->finished(); });
}

void RoutineScheduler::Advance() { RunPass(RoutineState::Pass::Advance); }

void RoutineScheduler::EndOfFrame() { RunPass(RoutineState::Pass::EndOfFrame); }

void RoutineScheduler::RunPass(RoutineState::Pass kind) {
  // Routines started during this pass wait for a later one.
  const size_t count = _routines.size();
  for (size_t i = 0; i < count; ++i) {
    // A resumed routine may grow the vector, which moves the shared pointers but not the states,
    // so this raw pointer stays good.
    RoutineState* state = _routines[i].get();
    if (state->finished()) continue;
    if (!state->OwnerActive()) {
      // Stopping is final: reactivating the object later does not bring the routine back.
      state->Stop();
      continue;
    }
    if (!state->ReadyIn(kind)) continue;
    // A condition may have switched the owner off.
    if (state->finished() || !state->OwnerActive()) continue;
    state->Resume();
  }
  DropFinished();
}

void RoutineScheduler::DropFinished() {
  _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](auto& s) { return s->finished(); }),
                  _routines.end());
}

}  // namespace holm
