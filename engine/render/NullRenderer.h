#pragma once
// The backend for headless runs: no GPU, no pixels; it counts what would have been drawn.
#include "engine/render/IRenderer.h"

namespace holm {

class NullRenderer : public IRenderer {
 public:
  bool drawsPixels() const override { return false; }
  std::string description() const override { return "null renderer"; }

  void BeginFrame(int width, int height) override;
  void BeginView(const ViewSetup& view) override;
  void DrawSky() override;
  void DrawInstances(const InstanceBatch& batch) override;
  void DrawDynamic(const DynamicBatch& batch) override;
  void EndView() override {}
  void BlitToScreen(const RenderTexture&) override {}
  void EndFrame() override;
  bool ReadPixels(const RenderTexture* target, Image& out) override;

 private:
  bool _sky = false;
};

}  // namespace holm
