#pragma once
// Plays the tweens of one engine: each frame in Advance(), on scaled or real time, in the order they
// were made; a tween whose target was destroyed ends quietly. Deterministic for a fixed frame time.
#include <memory>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/tween/TweenNode.h"

namespace holm {

class TweenManager : public EngineSystem {
 public:
  // The newest manager becomes the current one until it is destroyed.
  TweenManager();
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager* Current();

  // Starts playing `tween` from the next Advance.
  void Add(std::shared_ptr<TweenNode> tween);

  // By target, for tweens not inside a sequence; each returns how many tweens it reached.
  int Kill(const Object* target, bool complete = false);
  int Complete(const Object* target);
  bool IsTweening(const Object* target) const;

  // Tweens not yet killed, sequences counted once.
  size_t activeCount() const;

  void Advance() override;

 private:
  template <typename F>
  int ForTarget(const Object* target, F&& action);
  void DropFinished();

  std::vector<std::shared_ptr<TweenNode>> _tweens;
  TweenManager* _previous = nullptr;
};

}  // namespace holm
