#pragma once
// `holmtrace --autoplay STAGE`: puts the autopilot in the stage's driving seat, prints its result as
// one JSON line on standard output and ends the run.
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/app/EngineSystem.h"
#include "engine/scene/Object.h"

namespace holm {

class App;
class Autopilot;

class AutoplayRun : public EngineSystem {
 public:
  // Game time an autopilot run may take before it is cut short: longer than any stage's limit.
  static constexpr int kFrameBudget = 60 * 400;

  // The line goes to `out`, or nowhere when it is null (a benchmark reads line()).
  AutoplayRun(App& app, std::string stage, std::FILE* out = stdout);

  void AfterUpdate() override;
  void EndOfFrame() override;
  // Prints the run as it stands when the frame budget ran out before the result; once.
  void Finish();
  // The result line once printed; empty before.
  const std::string& line() const { return _line; }

 private:
  void Print(bool finished);

  App& _app;
  std::string _stage;
  std::FILE* _out;
  std::string _line;
  std::chrono::steady_clock::time_point _started;
  Handle<Autopilot> _autopilot;
  bool _printed = false;
};

}  // namespace holm
