#pragma once
// Runs the routines of one engine: resumes those waiting for a frame, for time or for a condition
// in Advance(), those waiting for the end of the frame in EndOfFrame(), and drops those whose owner
// was destroyed or whose object was deactivated (a disabled Behaviour keeps its routines).
#include <memory>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace holm {

class RoutineScheduler : public EngineSystem {
 public:
  // The newest scheduler becomes the current one until it is destroyed.
  RoutineScheduler();
  ~RoutineScheduler() override;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler* Current();

  // Runs `routine` at once up to its first wait. Refused (empty handle) when the owner's object is
  // inactive.
  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);

  // Routines started and not yet ended.
  size_t runningCount() const;

  void Advance() override;
  void EndOfFrame() override;

 private:
  void RunPass(RoutineState::Pass kind);
  void DropFinished();

  std::vector<std::shared_ptr<RoutineState>> _routines;
  RoutineScheduler* _previous = nullptr;
};

}  // namespace holm
