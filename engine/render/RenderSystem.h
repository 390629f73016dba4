#pragma once
// The frame's drawing: every enabled camera by depth (render-texture cameras first), then the
// overlays (UI canvases), into a window, an offscreen surface or, headless, the null renderer.
// The frame is shown at the start of the next frame, so a screenshot taken between frames reads
// exactly what was drawn. Headless, nothing is walked as frames pass: no culling, sorting, shadows
// or UI batches for pictures nobody sees; the last frame is drawn into the renderer only when asked.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/render/GlesContext.h"
#include "engine/render/IOverlayRenderer.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

namespace holm {

class RenderSystem : public EngineSystem {
 public:
  // A window with a GLES 3 context; null (with log lines) when there is no display or no GLES 3.
  static std::unique_ptr<RenderSystem> CreateWindowed(const WindowOptions& options = {});
  // Real GLES rendering without a display (SDL's offscreen driver); null when it cannot be had.
  static std::unique_ptr<RenderSystem> CreateOffscreen(int width, int height);
  // The null renderer: nothing is drawn; the scene is walked and counted on request.
  static std::unique_ptr<RenderSystem> CreateHeadless(int width = 1280, int height = 720);
  // GLES drawing into `window` through `renderer` (tests pass their own shader sources).
  RenderSystem(std::unique_ptr<Window> window, std::unique_ptr<GlesContext> context,
               std::unique_ptr<IRenderer> renderer);
  ~RenderSystem() override;

  void PollEvents() override;
  // How long showing the last frame waited (for the display's refresh), so frame timing can leave it out.
  float lastPresentSeconds() const { return _presentSeconds; }
  void Render() override;

  // Writes the last frame of the screen (or of `target`) as PNG; false with a log line when there
  // are no pixels (headless) or the file cannot be written.
  bool SaveScreenshot(const std::string& pngPath, const RenderTexture* target = nullptr);
  // The last frame's pixels, rows top first.
  bool ReadPixels(Image& out, const RenderTexture* target = nullptr);

  // The share of the screen's resolution the screen cameras draw at, in [kMinSceneScale, 1]; the
  // overlays (the HUD) always draw at full resolution.
  void SetSceneScale(float scale);
  float sceneScale() const { return _sceneScale; }
  static constexpr float kMinSceneScale = 0.25f;

  void AddOverlay(IOverlayRenderer* overlay);
  void RemoveOverlay(IOverlayRenderer* overlay);

  IRenderer& renderer() { return *_renderer; }
  Window* window() { return _window.get(); }
  bool headless() const { return !_renderer->drawsPixels(); }
  int width() const { return _width; }
  int height() const { return _height; }
  // Headless, draws the last frame first if it was not yet.
  const FrameStats& lastFrameStats();
  // Headless: walks the last frame's scene into the renderer now, for a draw list or its counts.
  void DrawPendingFrame();

 private:
  void UpdateSize();
  void DrawFrame();
  // Texture cameras (mirrors) take turns: each is refreshed every other frame, half of them on
  // each, once they have a picture of their current size.
  bool RefreshesThisFrame(const Camera& camera, int textureCameraIndex);
  // The target the screen cameras draw into this frame; null at full scale.
  const RenderTexture* ScaledSceneTarget(bool screenCamera);
  void RenderOverlays();

  std::unique_ptr<Window> _window;
  std::unique_ptr<GlesContext> _context;
  std::unique_ptr<IRenderer> _renderer;
  SceneRenderer _scene;
  std::vector<IOverlayRenderer*> _overlays;
  float _sceneScale = 1;
  long long _frameIndex = 0;
  // Texture uid to the revision (size) last drawn into it.
  std::unordered_map<uint64_t, uint64_t> _targetsDrawn;
  std::unique_ptr<RenderTexture> _scaledScene;
  int _width;
  int _height;
  bool _framePending = false;
  float _presentSeconds = 0;
  // Headless: a frame passed that nobody asked to see drawn.
  bool _undrawnFrame = false;
};

}  // namespace holm
