#pragma once
// Game-side entry points to the current scheduler, so components need not carry it around.
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace holm {

class Component;

class Routines {
 public:
  // Empty handle (and a log line) without a scheduler or on an inactive object.
  static RoutineHandle Start(Component& owner, Routine routine);
  // Frees the routine's frames now (at its next wait when it stops itself).
  static void Stop(const RoutineHandle& handle);
  static void StopAll(const Component& owner);
};

}  // namespace holm
