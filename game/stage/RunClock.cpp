#include "game/stage/RunClock.h"

#include "engine/core/Time.h"
#include "engine/routine/Routines.h"

namespace holm {

namespace {
constexpr float kTimerStep = 0.25f;
constexpr float kItemStep = 0.1f;
}  // namespace

void RunClock::StartCountdown(float timer) {
  const bool alive = _timerRoutine.IsRunning();
  RoutineHandle started = Routines::Start(_owner, TimerUpdate(timer));
  if (!alive) _timerRoutine = started;
}

void RunClock::StartCountUp() { Routines::Start(_owner, DebugTimerUpdate()); }

void RunClock::AddItemTime(int seconds) { Routines::Start(_owner, ItemTimerUpdate(seconds)); }

void RunClock::Tick() const {
  if (_hooks.ticked) _hooks.ticked();
}

Routine RunClock::TimerUpdate(float timer) {
  _playTime = timer;
  // The live countdown goes on from the new value. Whether one is alive is asked of the routine
  // itself: a countdown standing at exactly 0 is still alive, and a second one would halve the time.
  if (_timerRoutine.IsRunning()) {
    if (_hooks.ranOut) _hooks.ranOut();
    co_return;
  }
  do {
    Tick();
    co_await WaitForSeconds(kTimerStep);
    if (!_hooks.held || !_hooks.held()) _playTime -= kTimerStep * Time::timeScale();
  } while (_playTime >= 0);
  if (_hooks.ranOut) _hooks.ranOut();
}

Routine RunClock::DebugTimerUpdate() {
  _playTime = 0;
  while (true) {
    Tick();
    co_await WaitForSeconds(kTimerStep);
    _playTime += kTimerStep;
  }
}

Routine RunClock::ItemTimerUpdate(int addTimer) {
  const float previous = _itemTime;
  _itemTime += static_cast<float>(addTimer);
  if (previous != 0) {
    co_await NextFrame();
    Tick();
    co_return;
  }
  while (true) {
    Tick();
    co_await WaitForSeconds(kItemStep);
    _itemTime -= kItemStep;
    if (_itemTime <= 0) break;
  }
  _itemTime = 0;
  Tick();
}

}  // namespace holm
