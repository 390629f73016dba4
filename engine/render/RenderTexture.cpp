/*
 * Clamps a render target's size to 1 up to kMaxSize, so neither side can be zero or negative.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace holm {

RenderTexture::RenderTexture(int width, int height)
    : _width(std::clamp(width, 1, kMaxSize)), _height(std::clamp(height, 1, kMaxSize)) {
  wrap = TextureWrap::Clamp;
}

void RenderTexture::Resize(int width, int height) {
  width = std::clamp(width, 1, kMaxSize);
  height = std::clamp(height, 1, kMaxSize);
  // Compared after clamping: asking for 5000 at 4096 changes nothing and keeps the revision.
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  BumpRevision();
}

}  // namespace holm
