#pragma once
// The game process: reads the command line's choices, prepares the platform (data directory,
// preferences, assets, random seed, screen), boots the start scene and runs the frame loop headless
// or in a window.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystem.h"
#include "engine/app/launch/AppOptions.h"
#include "engine/input/InputSystem.h"

namespace holm {

class App {
 public:
  static constexpr int kDefaultHeadlessFrames = 600;
  static constexpr float kHeadlessFrameTime = 1.f / 60.f;

  // `defaultAssetRoots` are mounted in order (later ones win) when they exist and --assets is not given.
  App(AppOptions options, std::vector<std::filesystem::path> defaultAssetRoots);

  Engine& engine() { return _engine; }
  InputSystem& input() { return _input; }
  const AppOptions& options() const { return _options; }
  // Runs after the input system, in the order added.
  void AddSystem(std::unique_ptr<EngineSystem> system);
  // Built by the engine's scene builder when the run starts.
  void SetStartScene(std::string path) { _startScene = std::move(path); }

  // The process exit code: 0 after a good run, 1 when the run could not start, 2 for a bad option value.
  int Run();

 private:
  int Prepare();
  int MountAssets();
  void SeedRandom();
  int RunHeadless();
  int RunWindowed();

  AppOptions _options;
  std::vector<std::filesystem::path> _defaultAssetRoots;
  std::string _startScene = "Scene/Intro";
  uint64_t _seed = 0;
  // Systems outlive the engine, so components torn down with the world can still reach them.
  InputSystem _input;
  std::vector<std::unique_ptr<EngineSystem>> _systems;
  Engine _engine;
};

}  // namespace holm
