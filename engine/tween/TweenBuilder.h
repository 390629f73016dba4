#pragma once
// Settings shared by value tweens and sequences, written as a chain:
//   Tween::LocalMove(t, to, 0.5f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace holm {

template <typename Self>
class TweenBuilder : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  Self& SetEase(Ease ease) {
    return Apply([&](TweenNode& n) { n.SetEase(ease); });
  }
  Self& SetDelay(float seconds) {
    return Apply([&](TweenNode& n) { n.SetDelay(seconds); });
  }
  // -1 loops forever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Apply([&](TweenNode& n) { n.SetLoops(loops, type); });
  }
  // Unscaled tweens run on real time, also while the time scale is 0.
  Self& SetUpdate(bool unscaled) {
    return Apply([&](TweenNode& n) { n.SetUnscaled(unscaled); });
  }
  // The tween ends quietly once `target` is destroyed, and can be found by it.
  Self& SetTarget(Object* target) {
    return Apply([&](TweenNode& n) { n.SetTarget(target); });
  }
  // With false, a completed tween stays (can be restarted) until killed.
  Self& SetAutoKill(bool autoKill) {
    return Apply([&](TweenNode& n) { n.SetAutoKill(autoKill); });
  }
  Self& OnStart(std::function<void()> f) { return On(TweenNode::Event::Start, std::move(f)); }
  Self& OnUpdate(std::function<void()> f) { return On(TweenNode::Event::Update, std::move(f)); }
  Self& OnStepComplete(std::function<void()> f) { return On(TweenNode::Event::StepComplete, std::move(f)); }
  Self& OnComplete(std::function<void()> f) { return On(TweenNode::Event::Complete, std::move(f)); }
  Self& OnKill(std::function<void()> f) { return On(TweenNode::Event::Kill, std::move(f)); }

 protected:
  template <typename F>
  Self& Apply(F&& change) {
    if (auto n = node()) change(*n);
    return static_cast<Self&>(*this);
  }

 private:
  Self& On(TweenNode::Event event, std::function<void()> f) {
    return Apply([&](TweenNode& n) { n.SetCallback(event, std::move(f)); });
  }
};

}  // namespace holm
