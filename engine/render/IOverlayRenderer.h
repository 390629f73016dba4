#pragma once
// Something drawn over the cameras' images every frame (UI canvases). The render system opens a
// screen view for it in pixels, origin at the bottom left, without depth.
#include "engine/render/IRenderer.h"

namespace holm {

class IOverlayRenderer {
 public:
  virtual ~IOverlayRenderer() = default;
  virtual void RenderOverlay(IRenderer& renderer, int width, int height) = 0;
};

}  // namespace holm
