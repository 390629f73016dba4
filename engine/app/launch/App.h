#pragma once
// The game process: reads the command line's choices, prepares the platform (data directory,
// preferences, assets, random seed, screen), boots the start scene and runs the frame loop headless,
// offscreen for a screenshot, or in a window.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystem.h"
#include "engine/app/launch/AppOptions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/render/RenderSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace holm {

class App {
 public:
  static constexpr int kDefaultHeadlessFrames = 600;
  static constexpr int kDefaultScreenshotFrames = 30;
  static constexpr float kHeadlessFrameTime = 1.f / 60.f;
  // Exit code of a copy that found another one running on its data directory.
  static constexpr int kDataDirectoryInUse = 3;

  // `defaultAssetRoots` are mounted in order (later ones win) when they exist and --assets is not given.
  App(AppOptions options, std::vector<std::filesystem::path> defaultAssetRoots);
  ~App();

  Engine& engine() { return _engine; }
  InputSystem& input() { return _input; }
  const AppOptions& options() const { return _options; }
  // Null until Run has chosen the backends.
  RenderSystem* render() { return _render.get(); }
  // Runs after the engine's own systems, in the order added.
  void AddSystem(std::unique_ptr<EngineSystem> system);
  // Built by the engine's scene builder when the run starts.
  void SetStartScene(std::string path) { _startScene = std::move(path); }
  // Ends the run after the current frame.
  void RequestQuit() { _quit = true; }
  // A picture resource (PNG) the window shows as its icon.
  void SetWindowIcon(std::string path) { _windowIcon = std::move(path); }

  // The process exit code: 0 after a good run, 1 when the run could not start or its last save
  // failed, 2 for a bad option value, kDataDirectoryInUse when another copy holds the data directory.
  int Run();

  // Every engine component type, registered once for templates.
  static void RegisterEngineComponents();

 private:
  enum class Mode { Headless, Screenshot, Windowed };

  int Prepare();
  int LockDataDirectory();
  int MountAssets();
  void SeedRandom();
  Mode ChooseMode() const;
  bool OpenBackends(Mode mode);
  void ApplyWindowIcon();
  void PumpSdlEvents();
  void SyncScreenSize();
  int RunHeadless();
  int RunScreenshot();
  int RunWindowed();
  void LogSummary(const char* what);

  AppOptions _options;
  std::vector<std::filesystem::path> _defaultAssetRoots;
  std::string _startScene = "Scene/Intro";
  std::string _windowIcon;
  uint64_t _seed = 0;
  bool _quit = false;
  DataDirectoryLock _dataLock;
  // Systems outlive the engine, so components torn down with the world can still reach them.
  InputSystem _input;
  std::unique_ptr<SdlInput> _sdlInput;
  ui::EventSystem _events;
  RoutineScheduler _routines;
  TweenManager _tweens;
  PhysicsSystem _physics;
  std::unique_ptr<AudioSystem> _audio;
  std::unique_ptr<RenderSystem> _render;
  ui::UiRenderer _uiRenderer;
  std::vector<std::unique_ptr<EngineSystem>> _systems;
  Engine _engine;
};

}  // namespace holm
