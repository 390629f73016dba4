#pragma once
// The timeline every tween shares: an optional delay, then `loops` cycles of `duration` seconds
// (restarting, going back and forth, or adding up), callbacks, a target whose death ends it
// quietly, and play state. Value tweens and sequences fill in what a point of a cycle looks like.
#include <array>
#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace holm {

enum class LoopType {
  Restart,      // each cycle starts over from the start values
  Yoyo,         // every second cycle plays backwards
  Incremental,  // each cycle goes on from where the last one ended (value tweens)
};

class TweenNode {
 public:
  enum class Event { Start, Update, StepComplete, Complete, Kill, Count };

  TweenNode(float duration, Ease ease);
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // Settings.
  void SetEase(Ease ease) { _ease = ease; }
  void SetDelay(float seconds);
  // -1 loops forever; anything else below 1 plays once.
  void SetLoops(int loops, LoopType type);
  void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
  void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
  void SetTarget(Object* target);
  void SetCallback(Event event, std::function<void()> callback);

  // State.
  bool active() const { return !_killed; }
  bool playing() const { return !_killed && _playing && !_complete; }
  bool complete() const { return _complete; }
  bool unscaled() const { return _unscaled; }
  bool nested() const { return _parent != nullptr; }
  const Object* target() const { return _target.Get(); }
  int completedLoops() const { return _completedLoops; }
  // Seconds played after the delay, all cycles or only the current one.
  float Elapsed(bool includeLoops) const;
  float Duration(bool includeLoops) const;
  // Its target (or a nested tween's target) was set and has been destroyed.
  virtual bool TargetGone() const;

  // Control of a tween that is not nested.
  void Advance(double deltaTime);
  void Pause() { _playing = false; }
  void Play() { _playing = true; }
  void Restart();
  // Jumps to the end, with callbacks. Tweens that loop forever have no end and ignore this.
  void Complete();
  void Kill(bool complete);
  // Ends without any callback, for tweens whose target is gone (their callbacks likely touch it).
  void KillQuietly();
  // Kills a completed tween unless it was asked to stay.
  void FinishIfDone();

  // Used by sequences, which move their nested tweens along their own timeline.
  void SetParent(TweenNode* parent) { _parent = parent; }
  bool infinite() const { return _loops < 0; }
  void ForceFinite() { _loops = std::max(_loops, 1); }
  // Seconds from the start of the delay to the end of the last cycle.
  double Span() const;
  // Puts the tween at `time` seconds from the start of its delay; `silent` skips callbacks.
  void Goto(double time, bool silent);
  // Back to before its start: values as they were when it started, nothing completed.
  void Rewind();
  bool reached() const { return _reached; }
  double time() const { return _time; }

 protected:
  // Called once, when the tween first leaves its delay: read the start values.
  virtual void Startup() {}
  // Shows the point `position` seconds (0..duration) into cycle `cycle`.
  virtual void Render(int cycle, double position, bool silent) = 0;
  // Restores the values it had when it started.
  virtual void RenderStart() = 0;
  virtual void OnKilled() {}

  Ease ease() const { return _ease; }
  LoopType loopType() const { return _loopType; }
  float duration() const { return _duration; }
  void SetDuration(float duration) { _duration = duration; }
  // Whether cycle `cycle` plays forwards.
  bool Forward(int cycle) const { return _loopType != LoopType::Yoyo || cycle % 2 == 0; }
  // The eased progress (0..1, beyond for overshooting eases) at `position` seconds into a cycle.
  float Progress(int cycle, double position) const;
  void Fire(Event event);

 private:
  void Locate(double played, int& cycle, double& position, bool& complete) const;

  float _duration;
  float _delay = 0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  Ease _ease;
  bool _unscaled = false;
  bool _autoKill = true;
  bool _hasTarget = false;
  Handle<Object> _target;
  std::array<std::function<void()>, static_cast<size_t>(Event::Count)> _callbacks;
  TweenNode* _parent = nullptr;

  double _time = 0;  // from the start of the delay
  int _completedLoops = 0;
  bool _playing = true;
  bool _startedUp = false;
  bool _startFired = false;
  bool _complete = false;
  bool _killed = false;
  bool _reached = false;
};

}  // namespace holm
