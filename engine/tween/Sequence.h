#pragma once
// The handle of a tween sequence. Tweens added to it are played by it and can no longer be
// controlled on their own; the sequence can only be built before it starts playing.
#include <functional>

#include "engine/tween/TweenBuilder.h"
#include "engine/tween/TweenSequence.h"

namespace holm {

class Sequence : public TweenBuilder<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<TweenSequence>& sequence) : TweenBuilder(sequence) {}

  // At the end of the sequence.
  Sequence& Append(const TweenHandle& tween);
  // Together with the last tween, interval or callback added.
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float at, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  TweenSequence* sequence() const { return static_cast<TweenSequence*>(node().get()); }
};

}  // namespace holm
