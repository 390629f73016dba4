/*
 * Makes an SDL GL context for a window, turns it down below major version 3 and deletes it on
 * destruction; the window is held by reference, so it must outlive this object.
 */
#include "engine/render/GlesContext.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace holm {

std::unique_ptr<GlesContext> GlesContext::Create(Window& window) {
  SDL_GLContext context = SDL_GL_CreateContext(window.handle());
  if (!context) {
    Log::Warn("No OpenGL ES 3 context: {}", SDL_GetError());
    return nullptr;
  }
  // Owned from here on, so the early return below also deletes the context.
  std::unique_ptr<GlesContext> result(new GlesContext(window, context));
  GLint major = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  if (major < 3) {
    Log::Warn("The context is OpenGL ES {} ; 3.0 is needed", major);
    return nullptr;
  }
  result->SetVsync(window.options().vsync);
  return result;
}

GlesContext::~GlesContext() { SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context)); }

bool GlesContext::MakeCurrent() {
  return SDL_GL_MakeCurrent(_window.handle(), static_cast<SDL_GLContext>(_context)) == 0;
}

void GlesContext::SetVsync(bool on) {
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on) SDL_GL_SetSwapInterval(0);
}

}  // namespace holm
