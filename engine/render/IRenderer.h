#pragma once
// What a rendering backend does: views (a camera into a target), instanced mesh batches, and
// dynamic triangles (particles, shadows, UI). The GLES 3 backend draws; the null backend only
// counts, so headless runs exercise the same scene walk.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"

namespace holm {

enum class ClearMode { Sky, Color, Depth, None };

struct ViewSetup {
  // Null draws to the screen.
  const RenderTexture* target = nullptr;
  // Pixels of the target: x, y (from the bottom left), width, height.
  Vec4 viewport{0, 0, 1, 1};
  ClearMode clear = ClearMode::Sky;
  Vec4 clearColor{0, 0, 0, 1};
  Mat4 view{1};
  Mat4 projection{1};
  Vec3 cameraPosition{0};
  // Unit direction the camera looks along (fog grows with depth along it).
  Vec3 cameraForward{0, 0, 1};
  // Light travels along this direction.
  Vec3 lightDirection{0, -1, 0};
  Vec3 lightColor{1};
  SceneLook look;
  // Mirrored views turn every triangle round.
  bool invertCulling = false;
};

struct InstanceBatch {
  const Mesh* mesh = nullptr;
  // The indices drawn: a sub-mesh or a part of one.
  SubMesh range;
  const Material* material = nullptr;
  const Mat4* matrices = nullptr;
  int count = 0;
};

struct DynamicVertex {
  Vec3 position{0};
  Vec4 color{1};
  Vec2 uv{0};
};

// Triangles rebuilt every frame, drawn with `material` (its colour and texture; never lit).
struct DynamicBatch {
  const DynamicVertex* vertices = nullptr;
  int vertexCount = 0;
  const uint32_t* indices = nullptr;
  int indexCount = 0;
  const Material* material = nullptr;
  // Replaces the view's view-projection (screen-space overlays); null uses the view's.
  const Mat4* viewProjection = nullptr;
  bool depthTest = true;
  // Nudged toward the camera so decals on a surface win the depth test.
  bool decal = false;
};

struct FrameStats {
  int drawCalls = 0;
  int views = 0;
  int instances = 0;
  int triangles = 0;
};

class IRenderer {
 public:
  virtual ~IRenderer() = default;

  virtual bool drawsPixels() const = 0;
  virtual std::string description() const = 0;

  // Screen size in pixels for this frame.
  virtual void BeginFrame(int width, int height) = 0;
  // Clears the viewport as asked (depth only for ClearMode::Sky: the sky comes later).
  virtual void BeginView(const ViewSetup& view) = 0;
  // For ClearMode::Sky: fills what the opaque draws left uncovered with the sky gradient, so
  // only those pixels pay for it.
  virtual void DrawSky() = 0;
  virtual void DrawInstances(const InstanceBatch& batch) = 0;
  virtual void DrawDynamic(const DynamicBatch& batch) = 0;
  virtual void EndView() = 0;
  // Stretches `source` over the whole screen, filtered: the 3-D view drawn at a lower resolution.
  virtual void BlitToScreen(const RenderTexture& source) = 0;
  virtual void EndFrame() = 0;

  // Pixels of the screen (null target) or a render texture, rows top first.
  virtual bool ReadPixels(const RenderTexture* target, Image& out) = 0;

  // Counters of the last finished frame.
  const FrameStats& lastFrame() const { return _last; }

 protected:
  FrameStats _current;
  FrameStats _last;
};

}  // namespace holm
