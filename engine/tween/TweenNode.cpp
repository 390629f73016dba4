/*
 * Moves a tween along its timeline, measured from the start of its delay. Advance, Complete, a
 * completing Kill and enclosing sequences all go through Goto, which has Locate find the cycle,
 * has the subclass render it and then fires callbacks. A callback may kill the tween, so the steps
 * after one check for that first.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace holm {

namespace {
// Frame times are summed in floats; without slack a cycle could end a frame late.
constexpr double kTimeSlack = 1e-6;

// Negative, infinite and NaN input becomes 0. A tween of duration 0 completes as soon as its delay
// is over.
float ValidSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.f; }
}  // namespace

TweenNode::TweenNode(float duration, Ease ease) : _duration(ValidSeconds(duration)), _ease(ease) {}

void TweenNode::SetDelay(float seconds) { _delay = ValidSeconds(seconds); }

void TweenNode::SetLoops(int loops, LoopType type) {
  _loops = loops == -1 ? -1 : std::max(loops, 1);
  _loopType = type;
}

void TweenNode::SetTarget(Object* target) {
  _target = Handle<Object>(target);
  _hasTarget = target != nullptr;
}

void TweenNode::SetCallback(Event event, std::function<void()> callback) {
  _callbacks[static_cast<size_t>(event)] = std::move(callback);
}

// The flag tells a destroyed target from one never set, as the handle is empty in both cases.
bool TweenNode::TargetGone() const { return _hasTarget && !_target; }

// With delay 1, duration 2 and 3 loops, time 6 gives 5 seconds with loops and 1 second into the
// third cycle without.
float TweenNode::Elapsed(bool includeLoops) const {
  const double played = std::clamp(_time - _delay, 0.0, infinite() ? _time : double(_duration) * _loops);
  if (includeLoops || _duration <= 0) return static_cast<float>(played);
  // All loops count as completed here, so the subtraction below would give 0.
  if (_complete) return _duration;
  return static_cast<float>(played - double(_duration) * _completedLoops);
}

float TweenNode::Duration(bool includeLoops) const {
  if (!includeLoops) return _duration;
  return infinite() ? std::numeric_limits<float>::infinity() : _duration * _loops;
}

double TweenNode::Span() const {
  if (infinite()) return std::numeric_limits<double>::infinity();
  return _delay + double(_duration) * _loops;
}

void TweenNode::Advance(double deltaTime) {
  if (!playing()) return;
  Goto(_time + deltaTime, false);
}

void TweenNode::Restart() {
  if (_killed) return;
  Rewind();
  _playing = true;
}

void TweenNode::Complete() {
  if (_killed || infinite()) return;
  Goto(Span(), false);
  FinishIfDone();
}

void TweenNode::Kill(bool complete) {
  if (_killed) return;
  if (complete && !infinite()) Goto(Span(), false);
  if (_killed) return;  // a completion callback killed it already
  // Set before the callback fires, so a Kill from inside it returns at the top and the callback
  // runs once.
  _killed = true;
  OnKilled();
  Fire(Event::Kill);
}

void TweenNode::KillQuietly() {
  _killed = true;
  OnKilled();
}

void TweenNode::FinishIfDone() {
  if (_complete && _autoKill) Kill(false);
}

void TweenNode::Locate(double played, int& cycle, double& position, bool& complete) const {
  const int cycles = std::max(_loops, 1);
  if (_duration <= 0 || (!infinite() && played + kTimeSlack >= double(_duration) * cycles)) {
    cycle = cycles - 1;
    position = _duration;
    complete = true;
    return;
  }
  cycle = static_cast<int>(std::floor((played + kTimeSlack) / _duration));
  position = std::clamp(played - double(_duration) * cycle, 0.0, double(_duration));
  complete = false;
}

float TweenNode::Progress(int cycle, double position) const {
  const double fraction = _duration > 0 ? position / _duration : 1.0;
  // A backward cycle mirrors the time before easing, so it retraces the forward curve: a quarter
  // of the way in, it evaluates the ease at 0.75.
  return Easing::Evaluate(_ease, static_cast<float>(Forward(cycle) ? fraction : 1 - fraction));
}

void TweenNode::Goto(double time, bool silent) {
  _reached = true;
  _time = time;
  if (time < _delay) {
    // Only a sequence playing backwards takes a tween back into its delay.
    if (_startedUp) RenderStart();
    _complete = false;
    _completedLoops = 0;
    return;
  }
  if (!_startedUp) {
    _startedUp = true;
    // Runs after the delay, so the start values are those found when it ends.
    Startup();
  }
  if (!silent && !_startFired) {
    _startFired = true;
    Fire(Event::Start);
    if (_killed) return;
  }
  int cycle;
  double position;
  bool complete;
  Locate(time - _delay, cycle, position, complete);
  const int loopsBefore = _completedLoops;
  const bool wasComplete = _complete;
  _completedLoops = complete ? cycle + 1 : cycle;
  _complete = complete;
  Render(cycle, position, silent);
  if (silent || _killed) return;
  Fire(Event::Update);
  if (_killed) return;
  // Fires once per call, even when a long step passes several cycles.
  if (_completedLoops > loopsBefore) Fire(Event::StepComplete);
  if (_killed) return;
  if (_complete && !wasComplete) Fire(Event::Complete);
}

// The started flags stay set, so a restarted tween keeps its first start values and does not fire
// Start again.
void TweenNode::Rewind() {
  if (_startedUp) RenderStart();
  _reached = false;
  _time = 0;
  _completedLoops = 0;
  _complete = false;
}

void TweenNode::Fire(Event event) {
  const auto& callback = _callbacks[static_cast<size_t>(event)];
  if (!callback) return;
  // A copy, so a callback may replace itself.
  std::function<void()> call = callback;
  call();
}

}  // namespace holm
