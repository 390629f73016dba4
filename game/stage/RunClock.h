#pragma once
// The run's time: the countdown (or the count-up of the time display switch) and the protection
// item's time. The clock only counts; what a tick or a run-out means is told to it by the run.
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace holm {

class Component;

class RunClock {
 public:
  struct Hooks {
    // True while the countdown must stand still (car paused, parking top view).
    std::function<bool()> held;
    // After every step of either clock.
    std::function<void()> ticked;
    // The countdown dropped below 0, or a second one was started while one was alive.
    std::function<void()> ranOut;
  };

  RunClock(Component& owner, Hooks hooks) : _owner(owner), _hooks(std::move(hooks)) {}

  // A countdown from `timer`, or the live one going on from it.
  void StartCountdown(float timer);
  // Counts up from 0 and never runs out.
  void StartCountUp();
  // Adds protection time; a running item clock goes on with the sum.
  void AddItemTime(int seconds);

  float playTime() const { return _playTime; }
  float itemTime() const { return _itemTime; }
  float maxTime() const { return _maxTime; }
  void SetMaxTime(float maxTime) { _maxTime = maxTime; }

 private:
  Routine TimerUpdate(float timer);
  Routine DebugTimerUpdate();
  Routine ItemTimerUpdate(int addTimer);
  void Tick() const;

  Component& _owner;
  Hooks _hooks;
  float _itemTime = 0;
  float _playTime = 0;
  float _maxTime = 0;
  RoutineHandle _timerRoutine;
};

}  // namespace holm
