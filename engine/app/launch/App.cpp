/*
 * Carries the game from its options to an exit code. The constructor hooks the built-in systems
 * into the engine; Run() then prepares the data directory, assets and seed, opens the render and
 * audio back ends, loads the start scene and plays it headless, for a screenshot or in a window. A
 * step that fails ends the run before the next one begins. The start scene, and any system of the
 * caller's that must run ahead of audio and rendering, have to be set before Run(), because those
 * two are added to the engine during it.
 */
#include "engine/app/launch/App.h"

#include <SDL.h>

#include <random>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SceneScaleGovernor.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "engine/ui/UiComponents.h"
#include "engine/vehicle/VehicleComponents.h"

namespace holm {

// The flag belongs to the process and not to one App, so a second App made later in the same
// process does not register the types again.
void App::RegisterEngineComponents() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterPhysicsComponents();
  RegisterVehicleComponents();
  RegisterRenderComponents();
  RegisterUiComponents();
  RegisterAudioComponents();
  ComponentRegistry::Get().Add<PathCreator>("PathCreator");
}

App::App(AppOptions options, std::vector<std::filesystem::path> defaultAssetRoots)
    : _options(std::move(options)), _defaultAssetRoots(std::move(defaultAssetRoots)) {
  RegisterEngineComponents();
  // Hook order inside one frame: input, UI dispatch, routines before tweens, physics steps.
  _engine.AddSystem(&_input);
  _engine.AddSystem(&_events);
  // Systems are called in the order they were added, so routines come before tweens whenever both
  // advance in the same hook.
  _engine.AddSystem(&_routines);
  _engine.AddSystem(&_tweens);
  _engine.AddSystem(&_physics);
}

App::~App() {
  // The two callbacks hold a raw pointer to the window, so they are cleared before the render
  // system that provided it goes.
  Screen::SetFullScreenSwitch(nullptr, nullptr);
  // The SDL controllers close before the window's SDL shuts down.
  _sdlInput.reset();
}

// The engine keeps only a raw pointer, while _systems holds the ownership. A null system is
// ignored.
void App::AddSystem(std::unique_ptr<EngineSystem> system) {
  if (!system) return;
  _engine.AddSystem(system.get());
  _systems.push_back(std::move(system));
}

int App::Run() {
  if (const int code = Prepare(); code != 0) return code;
  const Mode mode = ChooseMode();
  if (!OpenBackends(mode)) return 1;
  if (!_engine.scenes().LoadScene(_startScene)) {
    Log::Error("The start scene \"{}\" could not be built", _startScene);
    return 1;
  }
  int code = 0;
  switch (mode) {
    case Mode::Headless:
      code = RunHeadless();
      break;
    case Mode::Screenshot:
      code = RunScreenshot();
      break;
    case Mode::Windowed:
      code = RunWindowed();
      break;
  }
  // Save() stands first in the condition, so preferences are written even after a failed run. A
  // failed save turns a code of 0 into 1 but leaves an earlier error code as it is. The early
  // returns above skip the save.
  if (!Preferences::Get().Save() && code == 0) code = 1;
  return code;
}

int App::Prepare() {
  // The override comes first because everything below asks DataDirectory for its path.
  DataDirectory::SetOverride(_options.dataDir);
  if (!DataDirectory::Ensure()) return 1;
  if (const int code = LockDataDirectory(); code != 0) return code;
  // Preferences and settings are shared by the process, so they are opened again for this run's
  // directory, and only once the lock has been dealt with.
  Preferences::Reopen();
  Settings::Reopen();
  if (const int code = MountAssets(); code != 0) return code;
  Template::InstallLoader(ResourceStore::Get());
  SeedRandom();
  Screen::SetSize(_options.width, _options.height);
  // Detection consults the settings, so it has to follow their reopening.
  const Locale locale = Locale::Detect(Settings::Get());
  Log::Info("Data directory {}; locale {} {}", DataDirectory::Path().string(), locale.language,
            locale.country.empty() ? "(no country)" : locale.country);
  return 0;
}

// Taken before anything in the directory is read or written. A second copy ends rather than running
// without saving: a player would win gold and stars there that are silently thrown away.
int App::LockDataDirectory() {
  const std::filesystem::path directory = DataDirectory::Path();
  std::string problem;
  switch (_dataLock.Take(directory, &problem)) {
    case DataDirectoryLock::Outcome::Taken:
      break;
    case DataDirectoryLock::Outcome::Unavailable:
      Log::Warn("The data directory cannot be locked ({}); progress may not be saved", problem);
      // Play goes on without the lock, but the clean-up below is skipped: another copy could be in
      // the middle of a save, and its temporary file must not be removed.
      return 0;
    case DataDirectoryLock::Outcome::HeldElsewhere: {
      const std::string message = "Another copy of the game is already running with the data directory " +
                                  directory.string() +
                                  ". This copy closes so that neither overwrites the other's progress.";
      Log::Error("{}", message);
      // Only a windowed run shows a box; the others report through the log and the exit code. No
      // window exists yet, so the box has no parent, and SDL allows this call before it is
      // initialised.
      if (ChooseMode() == Mode::Windowed &&
          SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Already running", message.c_str(), nullptr) != 0)
        Log::Warn("The message could not be shown on screen: {}", SDL_GetError());
      return kDataDirectoryInUse;
    }
  }
  // Holding the lock means that no other copy is saving here, so temporary files found now are
  // leftovers.
  if (const int removed = AtomicFile::RemoveStaleTemporaries(directory); removed > 0)
    Log::Info("Removed {} temporary files left by an interrupted save", removed);
  return 0;
}

int App::MountAssets() {
  ResourceStore& store = ResourceStore::Get();
  // The store is shared by the process, so roots mounted by an earlier App are dropped first.
  store.UnmountAll();
  for (const auto& root : _defaultAssetRoots) {
    std::error_code error;
    // A default root that is missing is passed over, whereas a missing --assets folder ends the
    // run below. The error_code overload reports trouble as false and does not throw.
    if (std::filesystem::is_directory(root, error)) store.Mount(root);
  }
  // An extra root is mounted last, so it overrides the built-in assets.
  if (!_options.assetsDir.empty()) {
    std::error_code error;
    if (!std::filesystem::is_directory(_options.assetsDir, error)) {
      Log::Error("--assets: \"{}\" is not a folder", _options.assetsDir.string());
      return AppOptions::kBadCommandLine;
    }
    store.Mount(_options.assetsDir);
  }
  if (store.roots().empty()) Log::Warn("No asset folder found; resources will be missing");
  for (const auto& root : store.roots()) Log::Info("Assets mounted from {}", root.string());
  return 0;
}

// A given seed is used as it is, zero included. Otherwise two draws of random_device are joined,
// the first moved into the upper 32 bits, to fill all 64.
void App::SeedRandom() {
  // A fresh seed is logged so that any run can be repeated with --seed.
  _seed =
      _options.seed ? *_options.seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  Random::Global().Seed(_seed);
  Log::Info("Random seed {}", _seed);
}

// A screenshot path wins over the headless flag when both are given.
App::Mode App::ChooseMode() const {
  if (!_options.screenshot.empty()) return Mode::Screenshot;
  return _options.headless ? Mode::Headless : Mode::Windowed;
}

// A screenshot run fails without a GLES context, as there would be no picture to save. A windowed
// run falls back to headless rendering, so code after this point must ask _render->headless() and
// not rely on the mode.
bool App::OpenBackends(Mode mode) {
  if (mode == Mode::Screenshot) {
    _render = RenderSystem::CreateOffscreen(_options.width, _options.height);
    if (!_render) {
      Log::Error("--screenshot: no offscreen GLES 3 context could be made");
      return false;
    }
  } else if (mode == Mode::Windowed) {
    WindowOptions window;
    window.width = _options.width;
    window.height = _options.height;
    _render = RenderSystem::CreateWindowed(window);
    if (!_render) Log::Warn("No window could be opened; running headless instead");
    if (_render) ApplyWindowIcon();
    if (Window* opened = _render ? _render->window() : nullptr)
      Screen::SetFullScreenSwitch([opened] { return opened->fullscreen(); },
                                  [opened](bool on) { opened->SetFullscreen(on); });
  }
  // Reached with no renderer in headless mode and after a window failed to open.
  if (!_render) _render = RenderSystem::CreateHeadless(_options.width, _options.height);
  // Only a real window gets real sound; headless and screenshot runs stay quiet and deterministic.
  const bool windowed = mode == Mode::Windowed && !_render->headless();
  _audio =
      windowed ? std::make_unique<AudioSystem>() : std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>());
  if (windowed) {
    _sdlInput = std::make_unique<SdlInput>();
    // Installed only here because PumpSdlEvents() uses _sdlInput without a check.
    _input.SetEventPump([this] { PumpSdlEvents(); });
  }
  // The option is a percentage: 75 becomes a scale of 0.75.
  if (_options.renderScale) _render->SetSceneScale(static_cast<float>(*_options.renderScale) / 100);
  _render->AddOverlay(&_uiRenderer);
  // Added after the constructor's systems, so sound and drawing come last among systems that share
  // a hook.
  _engine.AddSystem(_audio.get());
  _engine.AddSystem(_render.get());
  // Runs after _sdlInput is made, so the input knows the window's size before the first event.
  SyncScreenSize();
  return true;
}

// An icon is optional: an empty path does nothing, and a file that cannot be read or decoded only
// logs a warning.
void App::ApplyWindowIcon() {
  if (_windowIcon.empty()) return;
  const auto bytes = ResourceStore::Get().ReadBytes(_windowIcon, {".png"});
  const auto icon = bytes ? Image::Decode(*bytes) : std::nullopt;
  if (!icon) {
    Log::Warn("Window icon \"{}\" could not be loaded", _windowIcon);
    return;
  }
  _render->window()->SetIcon(*icon);
}

void App::PumpSdlEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Only sets a flag. The queue is still emptied and the current frame finishes before the run
    // loop sees it.
    if (event.type == SDL_QUIT) _quit = true;
    // Pointer events queued behind a resize are already in the new size's pixels.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreenSize();
    _sdlInput->HandleEvent(event);
  }
}

// Layout and pointer maths follow the drawable size of the window.
void App::SyncScreenSize() {
  int width = _render->width();
  int height = _render->height();
  if (Window* window = _render->window()) window->DrawableSize(width, height);
  // The size is set only when it differs, since this runs before each windowed frame as well as on
  // resize events.
  if (width != Screen::width() || height != Screen::height()) Screen::SetSize(width, height);
  if (_sdlInput && _render->window()) {
    int windowWidth = width, windowHeight = height;
    SDL_GetWindowSize(_render->window()->handle(), &windowWidth, &windowHeight);
    // SDL reports the mouse in window units while layout uses drawable pixels. A window 1280 units
    // wide with 2560 pixels gives a factor of 2; a width of 0 gives 1 and avoids a division by
    // zero.
    _sdlInput->SetWindowSize(width, height, windowWidth > 0 ? static_cast<float>(width) / windowWidth : 1.f);
  }
}

void App::LogSummary(const char* what) {
  Log::Info("{} finished: {} frames, {:.2f} s of game time, {} fixed steps, {} objects, seed {}", what,
            Time::frameCount(), Time::time(), _engine.fixedStepCount(), _engine.world().objectCount(), _seed);
}

int App::RunHeadless() {
  const int frames = _options.frames.value_or(kDefaultHeadlessFrames);
  Log::Info("Headless run: {} frames of 1/60 s", frames);
  // Each frame counts as the same length however long it takes, so game time does not depend on
  // the machine's speed.
  for (int frame = 0; frame < frames && !_quit; ++frame) _engine.Frame(kHeadlessFrameTime);
  LogSummary("Headless run");
  return 0;
}

int App::RunScreenshot() {
  // At least one frame is run, even for a count of 0, so that there is something drawn to save.
  const int frames = std::max(1, _options.frames.value_or(kDefaultScreenshotFrames));
  _engine.RunFrames(frames, kHeadlessFrameTime);
  const bool saved = _render->SaveScreenshot(_options.screenshot.string());
  LogSummary("Screenshot run");
  if (!saved) return 1;
  Log::Info("Screenshot written to {}", _options.screenshot.string());
  return 0;
}

int App::RunWindowed() {
  // No window could be opened. The headless loop has a default frame count, so the run ends by
  // itself where the loop below could go on without limit.
  if (_render->headless()) return RunHeadless();
  // Zero, whether given or by default, means no limit: the loop then runs until the player quits.
  const int limit = _options.frames.value_or(0);
  SceneScaleGovernor governor;
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  for (int frame = 0; !_quit && (limit == 0 || frame < limit); ++frame) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>((now - last) / frequency);
    last = now;
    SyncScreenSize();
    // The first measured step would be close to zero, as the clock was read just before the loop,
    // so that frame gets the fixed length.
    _engine.Frame(frame == 0 ? kHeadlessFrameTime : dt);
    // The work of the frame, without the wait for the display.
    const float work =
        static_cast<float>((SDL_GetPerformanceCounter() - now) / frequency) - _render->lastPresentSeconds();
    // A scale chosen in the options stays fixed. Otherwise the governor sets it for the next frame
    // from this frame's work: 12 ms in all with 4 ms spent presenting counts as 8 ms. The first
    // frame is left out.
    if (!_options.renderScale && frame > 0) _render->SetSceneScale(governor.Update(work));
  }
  LogSummary("Windowed run");
  return 0;
}

}  // namespace holm
