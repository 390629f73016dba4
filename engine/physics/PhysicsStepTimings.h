#pragma once
// Where the time of the last physics step went, for benchmarks and the frame budget.

namespace holm {

struct PhysicsStepTimings {
  double syncMs = 0;       // scene to world: moved colliders, kinematic bodies, forces
  double simulateMs = 0;   // the world's step
  double writeBackMs = 0;  // dynamic bodies to their transforms
  double contactsMs = 0;   // trigger and collision bookkeeping: pairs found and compared
  double messagesMs = 0;   // message calls to components
  int pairs = 0;           // touching pairs after the step
  int events = 0;          // enter, stay and exit events of the step
};

}  // namespace holm
