#include "engine/app/launch/App.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/resources/ResourceStore.h"

namespace holm {

App::App(AppOptions options, std::vector<std::filesystem::path> defaultAssetRoots)
    : _options(std::move(options)), _defaultAssetRoots(std::move(defaultAssetRoots)) {
  _engine.AddSystem(&_input);
}

void App::AddSystem(std::unique_ptr<EngineSystem> system) {
  if (!system) return;
  _engine.AddSystem(system.get());
  _systems.push_back(std::move(system));
}

int App::Run() {
  if (const int code = Prepare(); code != 0) return code;
  if (!_engine.scenes().LoadScene(_startScene)) {
    Log::Error("The start scene \"{}\" could not be built", _startScene);
    return 1;
  }
  const int code = _options.headless ? RunHeadless() : RunWindowed();
  Preferences::Get().Save();
  return code;
}

int App::Prepare() {
  // Nothing would produce the picture yet, and a run that silently skips it would look like success.
  if (!_options.screenshot.empty()) {
    Log::Error("--screenshot needs the renderer, which this build does not have yet");
    return 1;
  }
  DataDirectory::SetOverride(_options.dataDir);
  if (!DataDirectory::Ensure()) return 1;
  Preferences::Reopen();
  Settings::Reopen();
  if (const int code = MountAssets(); code != 0) return code;
  SeedRandom();
  Screen::SetSize(_options.width, _options.height);
  const Locale locale = Locale::Detect(Settings::Get());
  Log::Info("Data directory {}; locale {} {}", DataDirectory::Path().string(), locale.language,
            locale.country.empty() ? "(no country)" : locale.country);
  if (_options.stage) Log::Info("Stage {} was asked for", *_options.stage);
  return 0;
}

int App::MountAssets() {
  ResourceStore& store = ResourceStore::Get();
  store.UnmountAll();
  if (!_options.assetsDir.empty()) {
    std::error_code error;
    if (!std::filesystem::is_directory(_options.assetsDir, error)) {
      Log::Error("--assets: \"{}\" is not a folder", _options.assetsDir.string());
      return AppOptions::kBadCommandLine;
    }
    store.Mount(_options.assetsDir);
  } else {
    for (const auto& root : _defaultAssetRoots) {
      std::error_code error;
      if (std::filesystem::is_directory(root, error)) store.Mount(root);
    }
  }
  if (store.roots().empty()) Log::Warn("No asset folder found; resources will be missing");
  for (const auto& root : store.roots()) Log::Info("Assets mounted from {}", root.string());
  return 0;
}

void App::SeedRandom() {
  // A fresh seed is logged so that any run can be repeated with --seed.
  _seed =
      _options.seed ? *_options.seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  Random::Global().Seed(_seed);
  Log::Info("Random seed {}", _seed);
}

int App::RunHeadless() {
  const int frames = _options.frames.value_or(kDefaultHeadlessFrames);
  Log::Info("Headless run: {} frames of 1/60 s", frames);
  _engine.RunFrames(frames, kHeadlessFrameTime);
  Log::Info("Headless run finished: {} frames, {:.2f} s of game time, {} fixed steps, {} objects, seed {}",
            Time::frameCount(), Time::time(), _engine.fixedStepCount(), _engine.world().objectCount(), _seed);
  return 0;
}

// The window, renderer and audio backends plug in here: open the window, pump its events through an
// SdlInput (input().SetEventPump), and run frames on the real clock until quit or --frames.
int App::RunWindowed() {
  Log::Warn("Windowed mode is not built yet; running the headless demo instead");
  return RunHeadless();
}

}  // namespace holm
