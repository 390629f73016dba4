#pragma once
// An OpenGL ES 3.0 context on a Window, current on the calling thread while it lives.
#include <memory>

#include "engine/render/Window.h"

namespace holm {

class GlesContext {
 public:
  // Null (with a log line) when no GLES 3 context can be made for the window.
  static std::unique_ptr<GlesContext> Create(Window& window);
  ~GlesContext();
  GlesContext(const GlesContext&) = delete;
  GlesContext& operator=(const GlesContext&) = delete;

  bool MakeCurrent();
  // 1 waits for the display's refresh; falls back to 0 where that is not offered.
  void SetVsync(bool on);

 private:
  GlesContext(Window& window, void* context) : _window(window), _context(context) {}

  Window& _window;
  void* _context;
};

}  // namespace holm
