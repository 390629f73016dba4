#pragma once
// The game's SDL window: resizable, high-DPI aware, fullscreen on F11. With `offscreen` it uses
// SDL's offscreen video driver: real GLES rendering through EGL with no display at all.
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace holm {

class Image;

struct WindowOptions {
  std::string title = "Holmtrace";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  bool highDpi = true;
  bool vsync = true;
  // Frames per second at most (0: no cap); holds even where vsync is not honoured.
  int maxFps = 60;
  bool offscreen = false;
};

class Window {
 public:
  // Null (with a log line) when SDL has no video device or the window cannot be made.
  static std::unique_ptr<Window> Create(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return _window; }
  const WindowOptions& options() const { return _options; }
  // Pixels to render (larger than the window size on high-DPI screens).
  void DrawableSize(int& width, int& height) const;

  // The picture the desktop shows for the window (task bar, switcher); false when SDL refuses it.
  bool SetIcon(const Image& icon);

  bool fullscreen() const { return _fullscreen; }
  void SetFullscreen(bool on);
  // Lets SDL take in the system's events and applies what they asked of the window (F11); once a
  // frame. The events stay queued for the input system.
  void Update();
  // Shows the rendered frame, then waits out the rest of the frame when a cap is set.
  void Present();

 private:
  Window(SDL_Window* window, const WindowOptions& options);
  static int WatchEvents(void* self, SDL_Event* event);

  SDL_Window* _window;
  WindowOptions _options;
  bool _fullscreen = false;
  bool _toggleRequested = false;
  double _lastPresent = 0;
};

}  // namespace holm
