#include "app/AutoplayRun.h"

#include "engine/app/launch/App.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/stage/Autopilot.h"
#include "game/stage/AutoplayReport.h"

namespace holm {

AutoplayRun::AutoplayRun(App& app, std::string stage, std::FILE* out)
    : _app(app), _stage(std::move(stage)), _out(out), _started(std::chrono::steady_clock::now()) {}

// The autopilot sits down once the stage has its run controller; it starts with the next frame.
void AutoplayRun::AfterUpdate() {
  if (_autopilot || _printed || !GameObject::Find("GameView")) return;
  _autopilot = GameObject::Create("Autopilot")->AddComponent<Autopilot>();
}

void AutoplayRun::EndOfFrame() {
  const Autopilot* autopilot = _autopilot.Get();
  if (_printed || !autopilot || !autopilot->result()) return;
  Print(true);
  _app.RequestQuit();
}

void AutoplayRun::Finish() {
  if (!_printed) Print(false);
}

void AutoplayRun::Print(bool finished) {
  _printed = true;
  const Autopilot* autopilot = _autopilot.Get();
  std::optional<Autopilot::Result> result = finished && autopilot ? autopilot->result() : Autopilot::Current();
  if (!result) result = Autopilot::Result{};
  // A run cut short is not won, whatever it had done by then.
  if (!finished) result->run.won = false;
  const auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _started);
  _line = AutoplayReport::Line(_stage, *result, Time::time(), wall.count());
  if (!_out) return;
  std::fprintf(_out, "%s\n", _line.c_str());
  std::fflush(_out);
}

}  // namespace holm
