/*
 * Runs the frame loop over one world, its scenes and a list of borrowed systems. Making an engine
 * puts its world and itself in the process-wide current slots; destroying it puts the earlier ones
 * back, so nested engines have to go in reverse order. Each frame adds its time to an accumulator,
 * which fixed steps use up before the variable update.
 */
#include "engine/app/Engine.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace holm {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() : _world(std::make_unique<World>()), _scenes(*_world) {
  _previousWorld = &World::Current();
  _previousEngine = g_engine;
  World::SetCurrent(_world.get());
  g_engine = this;
  Time::Reset();
}

Engine::~Engine() {
  _systems.clear();
  // Objects torn down with the world have to see it as current, even if another was set since.
  World::SetCurrent(_world.get());
  _world.reset();
  World::SetCurrent(_previousWorld);
  g_engine = _previousEngine;
}

Engine* Engine::Current() { return g_engine; }

void Engine::AddSystem(EngineSystem* system) {
  if (system && std::find(_systems.begin(), _systems.end(), system) == _systems.end()) _systems.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
  _systems.erase(std::remove(_systems.begin(), _systems.end(), system), _systems.end());
}

void Engine::RunFixedSteps() {
  const float step = Time::fixedDeltaTime();
  // With a step of 0.02, frames of 0.016 give no step at first, then one (0.032, leaving 0.012).
  _accumulator += Time::deltaTime();
  // Guard against float drift leaving a step a hair short.
  while (_accumulator + 1e-7 >= step) {
    _accumulator -= step;
    Time::SetInFixedStep(true);
    _world->RunPendingStarts();
    _world->RunFixedUpdate();
    for (EngineSystem* s : _systems) s->FixedStep(step);
    Time::SetInFixedStep(false);
    ++_fixedSteps;
  }
  // The tolerance above can take a step slightly early and leave a tiny negative rest.
  if (_accumulator < 0) _accumulator = 0;
}

void Engine::Frame(float unscaledDeltaTime) {
  for (EngineSystem* s : _systems) s->PollEvents();
  Time::BeginFrame(unscaledDeltaTime);
  RunFixedSteps();
  _world->RunPendingStarts();
  _world->RunUpdate();
  for (EngineSystem* s : _systems) s->AfterUpdate();
  for (EngineSystem* s : _systems) s->Advance();
  _world->RunLateUpdate();
  for (EngineSystem* s : _systems) s->Render();
  for (EngineSystem* s : _systems) s->EndOfFrame();
  _world->FlushDestroys();
  _scenes.Update();
}

void Engine::RunFrames(int count, float frameTime) {
  for (int i = 0; i < count; ++i) Frame(frameTime);
}

}  // namespace holm
