#pragma once
// A texture a camera renders into (mirrors, previews); materials sample it like any texture.
#include "engine/render/Texture.h"

namespace holm {

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height);

  int width() const override { return _width; }
  int height() const override { return _height; }
  bool isRenderTarget() const override { return true; }

  // Sizes are clamped to [1, 4096].
  void Resize(int width, int height);

  static constexpr int kMaxSize = 4096;

 private:
  int _width;
  int _height;
};

}  // namespace holm
