/*
 * Plays a list of tweens and callbacks sorted by time. Adding items stretches the duration until
 * the first render closes the sequence for editing. Render turns a cycle and position into a
 * playhead time, and RenderTo moves the playhead there, taking tweens along with Goto or Rewind
 * and firing the callbacks it crosses. Nested sequences work the same way, one level down.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace holm {

bool TweenSequence::Editable(const char* what) const {
  // A nested sequence is fixed too: editing it could also nest a sequence inside itself.
  if (!_started && active() && !nested()) return true;
  Log::Warn("Tween sequence: {} ignored, the sequence has already started or is nested", what);
  return false;
}

void TweenSequence::AddItem(Item item) {
  _lastAt = item.at;
  // Goes after items of equal time, which keeps them in the order added.
  auto later = std::upper_bound(_items.begin(), _items.end(), item.at,
                                [](double at, const Item& other) { return at < other.at; });
  _items.insert(later, std::move(item));
}

bool TweenSequence::Insert(double at, const std::shared_ptr<TweenNode>& tween) {
  if (!Editable("adding a tween")) return false;
  if (!tween || !tween->active() || tween->nested() || tween->reached() || tween.get() == this) {
    Log::Warn("Tween sequence: only a new tween that is not in a sequence yet can be added");
    return false;
  }
  // Must come before Span is read, or the sequence's duration would become infinite.
  if (tween->infinite()) {
    Log::Warn("Tween sequence: a nested tween cannot loop forever; it plays once");
    tween->ForceFinite();
  }
  at = std::isfinite(at) ? std::max(at, 0.0) : 0.0;
  tween->SetParent(this);
  // With duration 2, a tween inserted at 1.5 with delay 0.5 and duration 1 ends at 3, the new
  // duration. Its span is read just here, so later changes to its delay or loops do not stretch
  // the sequence.
  SetDuration(static_cast<float>(std::max<double>(duration(), at + tween->Span())));
  AddItem({at, tween, {}});
  return true;
}

bool TweenSequence::AppendInterval(double seconds) {
  if (!Editable("adding an interval")) return false;
  // Marks the interval's start: after 1 second appended to a duration of 2, Join places at 2 and
  // Append at 3.
  _lastAt = duration();
  if (std::isfinite(seconds) && seconds > 0) SetDuration(static_cast<float>(duration() + seconds));
  return true;
}

bool TweenSequence::InsertCallback(double at, std::function<void()> callback) {
  if (!callback || !Editable("adding a callback")) return false;
  at = std::isfinite(at) ? std::max(at, 0.0) : 0.0;
  SetDuration(static_cast<float>(std::max<double>(duration(), at)));
  AddItem({at, nullptr, std::move(callback)});
  return true;
}

bool TweenSequence::TargetGone() const {
  if (TweenNode::TargetGone()) return true;
  return std::any_of(_items.begin(), _items.end(),
                     [](const Item& item) { return item.tween && item.tween->TargetGone(); });
}

void TweenSequence::OnKilled() {
  for (Item& item : _items)
    if (item.tween) item.tween->KillQuietly();
}

void TweenSequence::RenderStart() {
  // Items lie at 0 or later, so this rewinds each tween reached, last to first. Where two tweens
  // drive one property, the earlier one's start value is restored last and stays.
  RenderTo(kBeforeStart, true);
  _renderedCycle = 0;
}

void TweenSequence::Render(int cycle, double position, bool silent) {
  _started = true;
  if (cycle > _renderedCycle) {
    // Finish the cycle that was playing, then begin the new one.
    RenderTo(Forward(_renderedCycle) ? duration() : 0, silent);
    // With duration 2, going from 1.8 to 0.1 in the next cycle moves the playhead to 2, silently
    // to -1, then to 0.1. Yoyo stays at the end it reached and turns round there.
    if (loopType() != LoopType::Yoyo) RenderTo(kBeforeStart, true);
  } else if (cycle < _renderedCycle) {
    // Taken back across cycles by an enclosing sequence: rebuild the cycle's start silently.
    RenderTo(kBeforeStart, true);
    if (!Forward(cycle)) RenderTo(duration(), true);
  }
  _renderedCycle = cycle;
  // A callback fired while finishing the old cycle may have killed the sequence.
  if (!active()) return;
  // Linear timelines keep exact times, so items placed end to end hand over cleanly.
  const double local = ease() != Ease::Linear ? double(Progress(cycle, position)) * duration()
                       : Forward(cycle)       ? position
                                              : duration() - position;
  RenderTo(local, silent);
}

void TweenSequence::RenderTo(double to, bool silent) {
  const double from = _playhead;
  // Set before rendering, so a callback that moves the sequence again starts from the new place
  // and is not crossed twice.
  _playhead = to;
  if (to > from) RenderForward(from, to, silent);
  if (to < from) RenderBackward(from, to, silent);
}

void TweenSequence::RenderForward(double from, double to, bool silent) {
  for (size_t i = 0; i < _items.size() && active(); ++i) {
    Item& item = _items[i];
    if (item.at > to) break;
    if (item.callback) {
      // Leaves out the starting point: a callback at 1 fires on the step from 0.9 to 1, not on the
      // one from 1 to 1.1.
      if (!silent && item.at > from) item.callback();
      continue;
    }
    const double local = std::min(to - item.at, item.tween->Span());
    // A finished tween rests at its span and is skipped. One not yet reached has time 0 as well,
    // so the first test lets it start at local time 0.
    if (!item.tween->reached() || item.tween->time() != local) item.tween->Goto(local, silent);
  }
}

void TweenSequence::RenderBackward(double from, double to, bool silent) {
  for (size_t i = _items.size(); i-- > 0 && active();) {
    Item& item = _items[i];
    if (item.callback) {
      // Leaves out the starting point here too, so a callback at the very end does not fire again
      // when a yoyo turns back.
      if (!silent && item.at >= to && item.at < from) item.callback();
      continue;
    }
    if (!item.tween->reached()) continue;
    if (to < item.at) {
      item.tween->Rewind();
      continue;
    }
    const double local = std::min(to - item.at, item.tween->Span());
    if (item.tween->time() != local) item.tween->Goto(local, silent);
  }
}

}  // namespace holm
