/*
 * Drives one routine as a stack of frames, resuming the innermost and freeing them all once the
 * routine is done or stopped. An awaiter records its wait through BeginWait, control falls back to
 * Resume, and the scheduler later asks ReadyIn whether to go on. A routine that stops itself is
 * still executing, so _running makes Stop merely mark it and leaves the freeing to Resume.
 */
#include "engine/routine/RoutineState.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {
// Frame times are summed in floats; without slack a 0.25 s wait at 1/60 s could end a frame late.
constexpr double kTimeSlack = 1e-5;
}  // namespace

RoutineState::RoutineState(Component& owner, std::coroutine_handle<> root) : _frames{root}, _owner(&owner) {}

RoutineState::~RoutineState() { DestroyFrames(); }

bool RoutineState::OwnerActive() const {
  const Component* owner = _owner.Get();
  return owner && owner->gameObject().activeInHierarchy();
}

void RoutineState::Resume() {
  if (finished() || _frames.empty()) return;
  _running = true;
  _frames.back().resume();
  _running = false;
  // The root is suspended at its final point here, not yet freed, so done() may be asked.
  if (_frames.size() == 1 && _frames.front().done()) _done = true;
  if (finished()) DestroyFrames();
}

void RoutineState::Stop() {
  if (finished()) return;
  _stopped = true;
  if (!_running) DestroyFrames();
}

void RoutineState::DestroyFrames() {
  // Innermost first: a callee's locals may refer to its caller's.
  while (!_frames.empty()) {
    std::coroutine_handle<> frame = _frames.back();
    // Popped before it is destroyed, so a destructor that leads back here cannot free the same
    // frame twice.
    _frames.pop_back();
    frame.destroy();
  }
}

void RoutineState::BeginWait(Wait wait) {
  _wait = std::move(wait);
  _waitFrame = Time::frameCount();
  if (_wait.kind() == Wait::Kind::ScaledSeconds) _deadline = Time::time() + _wait.seconds();
  if (_wait.kind() == Wait::Kind::RealSeconds) _deadline = Time::realtime() + _wait.seconds();
}

bool RoutineState::ReadyIn(Pass kind) {
  // Keeps a timed wait, even one of zero seconds, from ending in the frame it began in.
  const bool laterFrame = Time::frameCount() > _waitFrame;
  switch (_wait.kind()) {
    case Wait::Kind::EndOfFrame:
      return kind == Pass::EndOfFrame;
    case Wait::Kind::NextFrame:
      return kind == Pass::Advance && laterFrame;
    case Wait::Kind::ScaledSeconds:
      // A 0.25 s wait begun at 10 has its deadline at 10.25; at 10.249995 the slack gives
      // 10.250005, so it ends.
      return kind == Pass::Advance && laterFrame && Time::time() + kTimeSlack >= _deadline;
    case Wait::Kind::RealSeconds:
      return kind == Pass::Advance && laterFrame && Time::realtime() + kTimeSlack >= _deadline;
    case Wait::Kind::Condition:
      // Needs no later frame: a condition that already holds can end in the same frame's Advance
      // if the wait began before it.
      return kind == Pass::Advance && _wait.ConditionMet();
  }
  return false;
}

void RoutineState::PopFrame() {
  // The root has no caller to pop it; DestroyFrames frees it.
  if (_frames.size() < 2) return;
  std::coroutine_handle<> frame = _frames.back();
  _frames.pop_back();
  frame.destroy();
}

std::coroutine_handle<> RoutineState::CallerOf(std::coroutine_handle<> frame) const {
  // With frames root, a, b, the end of b continues a; the end of the root continues nothing and
  // returns to Resume.
  if (_stopped || _frames.size() < 2 || _frames.back() != frame) return std::noop_coroutine();
  return _frames[_frames.size() - 2];
}

}  // namespace holm
