#pragma once
// An engine with a tween manager, frames of 1/8 s (exact in binary, so times add up exactly) and
// animated floats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace holm::test {

constexpr float kFrame = 0.125f;

// A float tweened through a getter and setter.
struct Value {
  float v = 0;
  Tweener To(float end, float duration) {
    return Tween::To<float>([this] { return v; }, [this](const float& x) { v = x; }, end, duration);
  }
};

class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() { engine.AddSystem(&tweens); }
  void Frames(int count) { engine.RunFrames(count, kFrame); }
  // A callback that writes `name` into the log.
  std::function<void()> Note(std::string name) {
    return [this, name] { log.push_back(name); };
  }
  int Noted(const std::string& name) const { return static_cast<int>(std::count(log.begin(), log.end(), name)); }

  Engine engine;
  TweenManager tweens;
  std::vector<std::string> log;
};

}  // namespace holm::test
