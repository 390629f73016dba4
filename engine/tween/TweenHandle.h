#pragma once
// A weak reference to a tween, for control and queries. Safe to use after the tween ended: it then
// does nothing and reports an inactive tween. A tween inside a sequence is controlled by its sequence.
#include <memory>

#include "engine/tween/TweenNode.h"

namespace holm {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenNode> node) : _node(std::move(node)) {}

  // Not killed (a completed tween is killed unless SetAutoKill(false) was asked for).
  bool IsActive() const;
  // Active, not paused and not complete.
  bool IsPlaying() const;
  bool IsComplete() const;
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;
  float Duration(bool includeLoops = true) const;

  // Ends the tween, first jumping to its end (with its callbacks) when `complete` is set.
  void Kill(bool complete = false) const;
  void Complete() const;
  void Pause() const;
  void Play() const;
  // From the start of its delay, playing.
  void Restart() const;

  std::shared_ptr<TweenNode> node() const { return _node.lock(); }

 private:
  // The tween to control, or null when it is gone or nested (with a log line then).
  std::shared_ptr<TweenNode> Controllable() const;

  std::weak_ptr<TweenNode> _node;
};

}  // namespace holm
