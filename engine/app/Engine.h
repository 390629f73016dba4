#pragma once
// The frame loop: one call of Frame() runs input, fixed steps, updates, routines, tweens,
// late updates, rendering, end-of-frame work, deferred destroys and scene loading, in that order.
#include <memory>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace holm {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the running game (the most recently made one).
  static Engine* Current();

  void Frame(float unscaledDeltaTime);
  // Frames of a fixed length, for tests and the headless demo.
  void RunFrames(int count, float frameTime = 1.f / 60.f);

  World& world() { return *_world; }
  SceneManager& scenes() { return _scenes; }

  // Systems are called in the order they were added; the engine does not own them.
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);

  // Number of fixed steps run so far.
  long long fixedStepCount() const { return _fixedSteps; }

 private:
  void RunFixedSteps();

  std::unique_ptr<World> _world;
  SceneManager _scenes;
  std::vector<EngineSystem*> _systems;
  World* _previousWorld = nullptr;
  Engine* _previousEngine = nullptr;
  double _accumulator = 0;
  long long _fixedSteps = 0;
};

}  // namespace holm
