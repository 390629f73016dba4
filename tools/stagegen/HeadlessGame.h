#pragma once
// The game's engine without a window: the systems a stage run needs (input, UI events, routines,
// tweens, physics, silent audio), the game's component types, the resource roots, and the game
// scene loaded. Used by the stage generator, its tests and the drive benchmark.
#include <filesystem>
#include <vector>

// Engine.h needs Component complete before it.
#include "engine/scene/GameObject.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "game/data/GameMode.h"

namespace holm {

class GameScene;

class HeadlessGame {
 public:
  // `roots` are mounted in order (later roots win) in place of whatever the store had. The game's
  // data folder is a fresh scratch folder for the lifetime of this object, so no player record or
  // device setting of the machine leaks in or is written.
  explicit HeadlessGame(const std::vector<std::filesystem::path>& roots);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // The engine's and the game's component types, once per process.
  static void RegisterGameComponents();

  // Loads "Scene/Game" afresh; false when it is missing.
  bool LoadGameScene();
  GameScene* loader() const;
  // A group under "GameRoot" ("Plane", "Object", ...).
  Transform* group(const char* name) const;
  // The game's loader, run up to its one-frame wait: the stage is built when this returns.
  bool SetStage(GameMode gm, int stageNumber);

  // Renders frames offscreen from now on (a GLES 3 context without a window); false without one.
  bool AttachOffscreenRender(int width, int height);
  RenderSystem* render() const { return _render.get(); }

  Engine& engine() { return _engine; }
  PhysicsSystem& physics() { return _physics; }

 private:
  // The data folder override, set first and lifted last (after the world that may still write).
  struct ScratchData {
    ScratchData();
    ~ScratchData();
    std::filesystem::path path;
  };

  ScratchData _data;
  // Systems outlive the engine, so components torn down with the world can still reach them.
  InputSystem _input;
  ui::EventSystem _events;
  RoutineScheduler _routines;
  TweenManager _tweens;
  PhysicsSystem _physics;
  AudioSystem _audio;
  std::unique_ptr<RenderSystem> _render;
  Engine _engine;
};

}  // namespace holm
