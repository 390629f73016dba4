/*
 * Owns the window, the GL context and the renderer, and runs each frame through them. With a
 * window, Render draws at once and the next PollEvents presents the result. Headless, Render just
 * notes that a frame is due, and DrawPendingFrame draws it when the statistics are asked for.
 * DrawFrame fixes the order inside a frame: cameras first, then the scaled scene is copied to the
 * screen, then the overlays go on top.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RasteriserThreads.h"

namespace holm {

std::unique_ptr<RenderSystem> RenderSystem::CreateWindowed(const WindowOptions& options) {
  // Must come before the context is made, since the driver reads the thread count once when it
  // starts. The renderer in turn is built after the context, as its GPU objects need one.
  RasteriserThreads::ChooseForMachine();
  auto window = Window::Create(options);
  if (!window) return nullptr;
  auto context = GlesContext::Create(*window);
  if (!context) return nullptr;
  auto renderer = std::make_unique<GlesRenderer>();
  Log::Info("Rendering with {}", renderer->description());
  return std::make_unique<RenderSystem>(std::move(window), std::move(context), std::move(renderer));
}

std::unique_ptr<RenderSystem> RenderSystem::CreateOffscreen(int width, int height) {
  WindowOptions options;
  options.width = std::clamp(width, 1, RenderTexture::kMaxSize);
  options.height = std::clamp(height, 1, RenderTexture::kMaxSize);
  options.offscreen = true;
  options.resizable = false;
  options.highDpi = false;
  options.vsync = false;
  options.maxFps = 0;
  return CreateWindowed(options);
}

std::unique_ptr<RenderSystem> RenderSystem::CreateHeadless(int width, int height) {
  auto system = std::make_unique<RenderSystem>(nullptr, nullptr, std::make_unique<NullRenderer>());
  system->_width = std::max(width, 1);
  system->_height = std::max(height, 1);
  // The constructor has already told Camera the windowless default of 1280x720, so the requested
  // size has to be passed on again.
  Camera::SetScreenSize(system->_width, system->_height);
  return system;
}

RenderSystem::RenderSystem(std::unique_ptr<Window> window, std::unique_ptr<GlesContext> context,
                           std::unique_ptr<IRenderer> renderer)
    : _window(std::move(window)),
      _context(std::move(context)),
      _renderer(std::move(renderer)),
      _width(_window ? _window->options().width : 1280),
      _height(_window ? _window->options().height : 720) {
  // Replaces the requested size with the drawable size, which can be larger in pixels on a
  // high-DPI display.
  UpdateSize();
}

// The renderer's GPU objects go while the context still exists.
RenderSystem::~RenderSystem() { _renderer.reset(); }

void RenderSystem::UpdateSize() {
  if (_window) _window->DrawableSize(_width, _height);
  Camera::SetScreenSize(_width, _height);
}

void RenderSystem::PollEvents() {
  if (!_window) return;
  // An offscreen surface has nothing to show.
  const Uint64 start = SDL_GetPerformanceCounter();
  // The flag lets a drawn frame be presented once, however often events are polled. The time
  // around this call is kept in _presentSeconds and can include waiting for vsync.
  if (_framePending && !_window->options().offscreen) _window->Present();
  _presentSeconds = static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - start) /
                                       static_cast<double>(SDL_GetPerformanceFrequency()));
  _framePending = false;
  _window->Update();
}

void RenderSystem::Render() {
  UpdateSize();
  if (headless()) {
    // Several Render calls in a row leave one frame to draw, so a headless run pays for drawing
    // when lastFrameStats is called.
    _undrawnFrame = true;
    return;
  }
  DrawFrame();
  _framePending = true;
}

void RenderSystem::DrawPendingFrame() {
  if (!headless() || !_undrawnFrame) return;
  DrawFrame();
  _undrawnFrame = false;
}

const FrameStats& RenderSystem::lastFrameStats() {
  DrawPendingFrame();
  return _renderer->lastFrame();
}

void RenderSystem::DrawFrame() {
  _renderer->BeginFrame(_width, _height);
  _scene.BeginFrame();
  const std::vector<Camera*> cameras = SceneRenderer::CamerasInOrder();
  const bool screenCamera =
      std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->targetTexture; });
  if (!screenCamera) {
    // Nothing draws the screen: show black rather than stale pixels.
    ViewSetup black;
    black.viewport = Vec4(0, 0, _width, _height);
    black.clear = ClearMode::Color;
    _renderer->BeginView(black);
    _renderer->EndView();
  }
  const RenderTexture* scaled = ScaledSceneTarget(screenCamera);
  int textureCameraIndex = 0;
  for (const Camera* camera : cameras) {
    // The index counts texture cameras alone: for a screen camera the test stops before the
    // increment, so adding one does not shift the turns of the others.
    if (camera->targetTexture && !RefreshesThisFrame(*camera, textureCameraIndex++)) continue;
    _scene.RenderCamera(*_renderer, *camera, scaled, _sceneScale);
  }
  // Advanced after the loop so that all cameras of a frame are judged by the same number.
  ++_frameIndex;
  // Copied before the overlays are drawn, so they keep the full screen resolution at any scene
  // scale.
  if (scaled) _renderer->BlitToScreen(*scaled);
  RenderOverlays();
  _renderer->EndFrame();
}

// Texture cameras draw every other frame, taking turns to spread the cost. On frame 10 camera 0
// draws (10 is even) and camera 1 waits (11 is odd); on frame 11 they swap. A target whose
// revision differs from the one noted last time is drawn regardless of turn.
bool RenderSystem::RefreshesThisFrame(const Camera& camera, int textureCameraIndex) {
  const RenderTexture& target = *camera.targetTexture;
  uint64_t& drawnRevision = _targetsDrawn[target.uid()];
  const bool fresh = drawnRevision == target.revision();
  drawnRevision = target.revision();
  return !fresh || (_frameIndex + textureCameraIndex) % 2 == 0;
}

void RenderSystem::SetSceneScale(float scale) { _sceneScale = std::clamp(scale, kMinSceneScale, 1.f); }

// Returns the smaller target the scene is drawn into, or null to draw straight to the screen. At
// 1280x720 and a scale of 0.75 it is 960x540. The target is kept between frames and resized when
// the rounded size changes; the lower bound of 1 keeps a tiny window from giving an empty one.
const RenderTexture* RenderSystem::ScaledSceneTarget(bool screenCamera) {
  if (_sceneScale >= 1 || !screenCamera) return nullptr;
  const int width = std::max(1, static_cast<int>(std::lround(_width * _sceneScale)));
  const int height = std::max(1, static_cast<int>(std::lround(_height * _sceneScale)));
  if (!_scaledScene)
    _scaledScene = std::make_unique<RenderTexture>(width, height);
  else if (_scaledScene->width() != width || _scaledScene->height() != height)
    _scaledScene->Resize(width, height);
  return _scaledScene.get();
}

void RenderSystem::RenderOverlays() {
  if (_overlays.empty()) return;
  ViewSetup view;
  view.viewport = Vec4(0, 0, _width, _height);
  view.clear = ClearMode::None;
  // One unit is one pixel, with the origin at the bottom left and y pointing up.
  view.projection = glm::orthoLH_NO(0.f, static_cast<float>(_width), 0.f, static_cast<float>(_height), -1.f, 1.f);
  view.look.fog = false;
  _renderer->BeginView(view);
  // Walks a copy of the list, because an overlay that adds or removes overlays while drawing would
  // otherwise invalidate the loop's iterators.
  for (IOverlayRenderer* overlay : std::vector<IOverlayRenderer*>(_overlays))
    overlay->RenderOverlay(*_renderer, _width, _height);
  _renderer->EndView();
}

bool RenderSystem::ReadPixels(Image& out, const RenderTexture* target) {
  if (!_renderer->ReadPixels(target, out)) return false;
  // The screen's alpha is whatever blending left; a picture of it is opaque.
  if (!target)
    for (size_t i = 3; i < out.pixels().size(); i += 4) out.pixels()[i] = 255;
  return true;
}

bool RenderSystem::SaveScreenshot(const std::string& pngPath, const RenderTexture* target) {
  Image image;
  if (!ReadPixels(image, target)) {
    Log::Warn("No screenshot: {} has no pixels to read", _renderer->description());
    return false;
  }
  std::string error;
  if (!image.WritePng(pngPath, &error)) {
    Log::Error("The screenshot could not be written: {}", error);
    return false;
  }
  Log::Info("Screenshot {}x{} written to {}", image.width(), image.height(), pngPath);
  return true;
}

void RenderSystem::AddOverlay(IOverlayRenderer* overlay) {
  // Null and repeated registrations are ignored, so an overlay is drawn once per frame, in the
  // order of adding. The list holds plain pointers without owning them: an overlay must be removed
  // before it is destroyed.
  if (overlay && std::find(_overlays.begin(), _overlays.end(), overlay) == _overlays.end())
    _overlays.push_back(overlay);
}

void RenderSystem::RemoveOverlay(IOverlayRenderer* overlay) {
  _overlays.erase(std::remove(_overlays.begin(), _overlays.end(), overlay), _overlays.end());
}

}  // namespace holm
