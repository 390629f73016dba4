#pragma once
// A picture the renderer samples: pixels in memory (uploaded on first use) or, for a
// RenderTexture, the colour target a camera draws into. Pixels decoded from a file are dropped once
// uploaded and read from the file again when something asks for them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/render/Image.h"

namespace holm {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Repeat, Clamp };

class Texture {
 public:
  // Reads the pixels again (from the file they were decoded from); nullopt when it cannot.
  using Reread = std::function<std::optional<Image>()>;

  Texture();
  explicit Texture(Image image);
  Texture(Image image, Reread reread);
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  virtual int width() const { return _width; }
  virtual int height() const { return _height; }
  virtual bool isRenderTarget() const { return false; }

  // Dropped pixels are read again first (an empty image when the file no longer reads).
  const Image& image() const;
  // Replaces the pixels, which then stay in memory; the renderer uploads them again.
  void SetImage(Image image);
  // The pixels to change in place; they then stay in memory. MarkChanged() has the renderer upload
  // them again.
  Image& EditImage();
  void MarkChanged() { BumpRevision(); }
  // Frees the pixels once the renderer holds its own copy; kept when they cannot be read again.
  void DropPixels() const;
  bool holdsPixels() const { return !_image.empty(); }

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
  // A cache of what `_reread` gives, when there is one.
  mutable Image _image;
  Reread _reread;
  int _width = 0;
  int _height = 0;
  uint64_t _uid;
  uint64_t _revision = 1;
};

}  // namespace holm
