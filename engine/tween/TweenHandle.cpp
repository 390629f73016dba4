/*
 * Locks the weak reference afresh for each call and forwards to the tween if it still exists.
 * Queries also answer for nested tweens, while the control calls go through Controllable, which
 * turns those away.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"

namespace holm {

bool TweenHandle::IsActive() const {
  const auto n = node();
  return n && n->active();
}

bool TweenHandle::IsPlaying() const {
  const auto n = node();
  return n && n->playing();
}

bool TweenHandle::IsComplete() const {
  const auto n = node();
  return n && n->complete();
}

float TweenHandle::Elapsed(bool includeLoops) const {
  const auto n = node();
  return n ? n->Elapsed(includeLoops) : 0.f;
}

int TweenHandle::CompletedLoops() const {
  const auto n = node();
  return n ? n->completedLoops() : 0;
}

float TweenHandle::Duration(bool includeLoops) const {
  const auto n = node();
  return n ? n->Duration(includeLoops) : 0.f;
}

// The returned shared pointer keeps the tween alive while the control call and its callbacks run.
std::shared_ptr<TweenNode> TweenHandle::Controllable() const {
  auto n = node();
  if (!n || !n->active()) return nullptr;
  if (n->nested()) {
    Log::Once("tween.nestedControl", "A tween inside a sequence is controlled through its sequence");
    return nullptr;
  }
  return n;
}

void TweenHandle::Kill(bool complete) const {
  if (auto n = Controllable()) n->Kill(complete);
}

void TweenHandle::Complete() const {
  if (auto n = Controllable()) n->Complete();
}

void TweenHandle::Pause() const {
  if (auto n = Controllable()) n->Pause();
}

// Does not revive a completed tween, which counts as not playing until Restart clears its
// completion.
void TweenHandle::Play() const {
  if (auto n = Controllable()) n->Play();
}

void TweenHandle::Restart() const {
  if (auto n = Controllable()) n->Restart();
}

}  // namespace holm
