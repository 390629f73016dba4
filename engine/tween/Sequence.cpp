/*
 * Forwards each call to the TweenSequence behind this handle and returns the handle for chaining.
 * When sequence() gives null, the call does nothing and the chain carries on.
 */
#include "engine/tween/Sequence.h"

namespace holm {

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (TweenSequence* s = sequence()) s->Append(tween.node());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (TweenSequence* s = sequence()) s->Join(tween.node());
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
  if (TweenSequence* s = sequence()) s->Insert(at, tween.node());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenSequence* s = sequence()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // Without a sequence the callback is destroyed on return and is not run here.
  if (TweenSequence* s = sequence()) s->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (TweenSequence* s = sequence()) s->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace holm
