/*
 * Keeps the list of top-level tweens and moves them once per Advance. A pass skips killed and
 * nested tweens, ends those whose target is gone, advances the rest and clears the list last.
 * Calls by target walk the same list but leave removal to the next pass.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace holm {

namespace {
TweenManager* g_current = nullptr;

// Nested tweens are moved by their sequence. DropFinished uses this test too, so they leave the
// list and live on through the sequence's items.
bool Controllable(const TweenNode& tween) { return tween.active() && !tween.nested(); }
}  // namespace

TweenManager::TweenManager() : _previous(g_current) { g_current = this; }

TweenManager::~TweenManager() {
  if (g_current == this) g_current = _previous;
}

TweenManager* TweenManager::Current() { return g_current; }

void TweenManager::Add(std::shared_ptr<TweenNode> tween) {
  if (tween) _tweens.push_back(std::move(tween));
}

template <typename F>
int TweenManager::ForTarget(const Object* target, F&& action) {
  if (!target) return 0;
  int count = 0;
  // Callbacks run by the action may add tweens; those are not matched.
  const size_t size = _tweens.size();
  for (size_t i = 0; i < size; ++i) {
    // Refers to the tween and not to its list slot, so it stays valid when a callback adds tweens
    // and the vector reallocates.
    TweenNode& tween = *_tweens[i];
    if (!Controllable(tween) || tween.target() != target) continue;
    action(tween);
    // Counts matches, not effects: a tween that loops forever ignores Complete and is still
    // counted.
    ++count;
  }
  return count;
}

int TweenManager::Kill(const Object* target, bool complete) {
  return ForTarget(target, [complete](TweenNode& tween) { tween.Kill(complete); });
}

int TweenManager::Complete(const Object* target) {
  return ForTarget(target, [](TweenNode& tween) { tween.Complete(); });
}

bool TweenManager::IsTweening(const Object* target) const {
  return target && std::any_of(_tweens.begin(), _tweens.end(), [target](const auto& tween) {
           return Controllable(*tween) && tween->target() == target;
         });
}

// Has to filter, since killed tweens stay listed until the end of an Advance.
size_t TweenManager::activeCount() const {
  return std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return Controllable(*tween); });
}

void TweenManager::Advance() {
  const double scaled = Time::deltaTime();
  const double unscaled = Time::unscaledDeltaTime();
  // Tweens made by callbacks during this pass start with the next one.
  const size_t size = _tweens.size();
  for (size_t i = 0; i < size; ++i) {
    // Nothing leaves the list before the pass ends, so the tween outlives its own callbacks.
    TweenNode* tween = _tweens[i].get();
    if (!Controllable(*tween)) continue;
    // Checked before advancing, because rendering would call setters on the destroyed target.
    if (tween->TargetGone()) {
      tween->KillQuietly();
      continue;
    }
    tween->Advance(tween->unscaled() ? unscaled : scaled);
    tween->FinishIfDone();
  }
  DropFinished();
}

void TweenManager::DropFinished() {
  _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return !Controllable(*tween); }),
                _tweens.end());
}

}  // namespace holm
