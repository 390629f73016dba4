/*
 * Owns an SDL window together with one count on SDL's video subsystem, taken in Create and given
 * back by the destructor or when window creation fails. F11 travels through a flag: the event
 * watch sets it while SDL gathers events, and Update acts on it after pumping. Present swaps the
 * buffers and then sleeps to hold the frame cap.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace holm {

namespace {
// Only differences between two readings mean anything; the starting point is arbitrary.
double Seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }
}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
  if (options.offscreen) {
    // A running video subsystem keeps its driver, so the hint would come too late. Creation goes
    // on with that driver after the warning.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
      const char* driver = SDL_GetCurrentVideoDriver();
      if (!driver || std::string(driver) != "offscreen")
        Log::Warn("Video already started with driver '{}'; an offscreen window needs 'offscreen'",
                  driver ? driver : "?");
    } else {
      // Asked for by name, it wins over SDL_VIDEODRIVER from the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
  }
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // The override is for this window only; later windows follow the environment again.
  if (options.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) {
    Log::Warn("No video: {}", SDL_GetError());
    return nullptr;
  }
  // SDL reads these attributes while creating the window, so they have to be set before it.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.resizable && !options.offscreen) flags |= SDL_WINDOW_RESIZABLE;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!window) {
    Log::Warn("The window could not be made: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  std::unique_ptr<Window> result(new Window(window, options));
  // If this fails the window is still returned, just not fullscreen.
  if (options.fullscreen) result->SetFullscreen(true);
  return result;
}

Window::Window(SDL_Window* window, const WindowOptions& options) : _window(window), _options(options) {
  // Watching (not polling) leaves every event to the input system.
  SDL_AddEventWatch(&Window::WatchEvents, this);
}

Window::~Window() {
  // The watch holds a raw pointer to this object, so it goes first; the window must be destroyed
  // before video shuts down.
  SDL_DelEventWatch(&Window::WatchEvents, this);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Only records the request, leaving the mode switch to Update. Ignoring repeats makes a held key
// toggle once. SDL disregards the return value of a watch.
int Window::WatchEvents(void* self, SDL_Event* event) {
  auto* window = static_cast<Window*>(self);
  if (event->type == SDL_KEYDOWN && event->key.keysym.scancode == SDL_SCANCODE_F11 && !event->key.repeat &&
      event->key.windowID == SDL_GetWindowID(window->_window))
    window->_toggleRequested = true;
  return 0;
}

void Window::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(_window, &width, &height);
  // At least 1 by 1, so callers can divide by either side.
  width = std::max(width, 1);
  height = std::max(height, 1);
}

bool Window::SetIcon(const Image& icon) {
  if (icon.empty()) return false;
  // The surface borrows the pixels; SDL copies them into the window's icon.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels().data()), icon.width(), icon.height(), 32,
                                         icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Warn("The window icon could not be set: {}", SDL_GetError());
    return false;
  }
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
  return true;
}

void Window::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warn("Fullscreen could not be {}: {}", on ? "entered" : "left", SDL_GetError());
    return;
  }
  // Changed only on success, so after a failure the next toggle tries the same switch again.
  _fullscreen = on;
}

void Window::Update() {
  // Keeps the window alive even without an input system; queued events stay for whoever polls.
  SDL_PumpEvents();
  if (!_toggleRequested) return;
  // Several presses before one Update count as a single toggle.
  _toggleRequested = false;
  SetFullscreen(!_fullscreen);
}

void Window::Present() {
  SDL_GL_SwapWindow(_window);
  if (_options.maxFps > 0) {
    const double frame = 1.0 / _options.maxFps;
    // At 60 fps a frame is 16.7 ms; if 10 ms have passed, 6.7 remain and the cast sleeps 6. A late
    // frame gives a negative wait and no sleep.
    const double wait = _lastPresent + frame - Seconds();
    if (wait > 0 && wait <= frame) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  // Read after the sleep, so the next frame is timed from here.
  _lastPresent = Seconds();
}

}  // namespace holm
