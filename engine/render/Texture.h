#pragma once
// A picture the renderer samples: pixels in memory (uploaded on first use) or, for a
// RenderTexture, the colour target a camera draws into.
#include <cstdint>
#include <memory>

#include "engine/render/Image.h"

namespace holm {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Repeat, Clamp };

class Texture {
 public:
  Texture();
  explicit Texture(Image image);
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  virtual int width() const { return _image.width(); }
  virtual int height() const { return _image.height(); }
  virtual bool isRenderTarget() const { return false; }

  const Image& image() const { return _image; }
  // Replaces the pixels; the renderer uploads them again.
  void SetImage(Image image);

  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrap = TextureWrap::Repeat;

  // Identity and change counter for the renderer's GPU copies.
  uint64_t uid() const { return _uid; }
  uint64_t revision() const { return _revision; }

  // Shown where a texture is missing or broken: loud magenta, so it is noticed.
  static std::shared_ptr<Texture> Placeholder();
  static std::shared_ptr<Texture> White();
  // A soft round spot, opaque in the middle and clear at the rim (blob shadows, particles).
  static std::shared_ptr<Texture> SoftSpot();

 protected:
  void BumpRevision() { ++_revision; }

 private:
  Image _image;
  uint64_t _uid;
  uint64_t _revision = 1;
};

}  // namespace holm
