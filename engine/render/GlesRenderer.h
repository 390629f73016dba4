/*
 * Declares the renderer that owns all GL-side state for drawing views: shader programs, cached
 * resources, baked batches and a per-frame instance stream. The public calls follow the frame from
 * BeginFrame to EndFrame, and the private helpers share the current view, the stream position and
 * the counters between them.
 */
#pragma once
// The OpenGL ES 3.0 backend. Needs a current context (GlesContext) while it lives.
#include <GLES3/gl3.h>

#include <memory>

#include "engine/render/GlesFlushQueue.h"
#include "engine/render/GlesMergedBatches.h"
#include "engine/render/GlesResourceCache.h"
#include "engine/render/GlesShaderLibrary.h"
#include "engine/render/IRenderer.h"

namespace holm {

class GlesRenderer : public IRenderer {
 public:
  explicit GlesRenderer(const GlesShaderSources& sources = GlesShaderSources::Defaults());
  ~GlesRenderer() override;

  bool drawsPixels() const override { return true; }
  std::string description() const override;

  void BeginFrame(int width, int height) override;
  void BeginView(const ViewSetup& view) override;
  void DrawSky() override;
  void DrawInstances(const InstanceBatch& batch) override;
  void DrawDynamic(const DynamicBatch& batch) override;
  void EndView() override;
  void BlitToScreen(const RenderTexture& source) override;
  void EndFrame() override;
  bool ReadPixels(const RenderTexture* target, Image& out) override;

 private:
  // `overlay`: drawn over the finished screen, with the overlay program when it built.
  const GlesSurfaceProgram* UseMaterial(const Material& material, const Mat4& viewProjection, bool overlay = false);
  void ApplyViewUniforms(const GlesSurfaceProgram& program, const Mat4& viewProjection);
  // The offset returned counts bytes into _instanceBuffer and holds until that buffer gets new
  // storage; negative means failure.
  GLintptr StreamInstances(const Mat4* matrices, int count);
  void DrawInstanced(const InstanceBatch& batch, const SubMesh& sub);
  static void SetIdentityInstance();

  // Low values start the rasteriser sooner but flush, and perhaps wait, more often.
  static constexpr int kFlushTriangles = 4000;

  GlesShaderLibrary _shaders;
  GlesResourceCache _cache;
  GlesMergedBatches _merged;
  GlesFlushQueue _flushes;
  ViewSetup _view;
  Mat4 _viewProjection{1};
  int _screenWidth = 1;
  int _screenHeight = 1;
  // Set by BeginView and tested by every draw of that view.
  bool _targetMissing = false;
  // Carried across views and frames until it reaches kFlushTriangles.
  int _unflushedTriangles = 0;
  GLuint _skyVao = 0;
  GLuint _instanceBuffer = 0;
  GLsizeiptr _instanceCapacity = 0;
  // Next free byte; it returns to 0 whenever the storage is replaced.
  GLintptr _instanceOffset = 0;
  GLuint _dynamicVao = 0;
  GLuint _dynamicVertices = 0;
  GLuint _dynamicIndices = 0;
};

}  // namespace holm
