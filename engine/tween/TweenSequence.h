#pragma once
// A timeline of tweens and callbacks placed at given times, played, looped and eased as one tween.
// Nested tweens read their start values when the sequence first reaches them.
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace holm {

class TweenSequence final : public TweenNode {
 public:
  TweenSequence() : TweenNode(0, Ease::Linear) {}

  // Each refuses (false, with a log line) once the sequence has started or was nested itself, and
  // for tweens that are nested, killed or already playing.
  bool Insert(double at, const std::shared_ptr<TweenNode>& tween);
  bool Append(const std::shared_ptr<TweenNode>& tween) { return Insert(duration(), tween); }
  // At the time of the last tween, interval or callback added.
  bool Join(const std::shared_ptr<TweenNode>& tween) { return Insert(_lastAt, tween); }
  bool AppendInterval(double seconds);
  bool InsertCallback(double at, std::function<void()> callback);
  bool AppendCallback(std::function<void()> callback) { return InsertCallback(duration(), std::move(callback)); }

  bool TargetGone() const override;

 private:
  struct Item {
    double at;
    std::shared_ptr<TweenNode> tween;  // a tween, or else a callback
    std::function<void()> callback;
  };

  bool Editable(const char* what) const;
  void AddItem(Item item);
  void Render(int cycle, double position, bool silent) override;
  void RenderStart() override;
  void OnKilled() override;
  // Moves the playhead within one cycle, rendering what it passes in order (reverse order backwards).
  void RenderTo(double to, bool silent);
  void RenderForward(double from, double to, bool silent);
  void RenderBackward(double from, double to, bool silent);

  // Playhead before the first item, so items at time 0 are passed when a cycle starts.
  static constexpr double kBeforeStart = -1;

  std::vector<Item> _items;  // by time, in the order added for equal times
  double _lastAt = 0;
  double _playhead = kBeforeStart;
  int _renderedCycle = 0;
  bool _started = false;  // rendered once: nested tweens may have read their start values
};

}  // namespace holm
