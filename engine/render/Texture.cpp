/*
 * Holds a picture's pixels apart from its size, uid and revision, so the pixels can go while the
 * rest stays valid. With a reread function the pixels are a cache that DropPixels empties and
 * image() refills; SetImage and EditImage discard that function, so edited pixels are not replaced
 * by the file's.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"

namespace holm {

namespace {
uint64_t NextUid() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

std::shared_ptr<Texture> Solid(const Vec4& colour) {
  auto texture = std::make_shared<Texture>(Image(2, 2, colour));
  texture->filter = TextureFilter::Nearest;
  return texture;
}
}  // namespace

Texture::Texture() : _uid(NextUid()) {}
Texture::Texture(Image image) : Texture(std::move(image), nullptr) {}
Texture::Texture(Image image, Reread reread)
    : _image(std::move(image)),
      _reread(std::move(reread)),
      _width(_image.width()),
      _height(_image.height()),
      _uid(NextUid()) {}

const Image& Texture::image() const {
  // A failed reread leaves the image empty, so the next call tries again.
  if (_image.empty() && _reread && _width > 0) {
    std::optional<Image> again = _reread();
    // A file changed since it was first read must not change the size the game laid out.
    if (again && again->width() == _width && again->height() == _height)
      _image = std::move(*again);
    else
      Log::Once("texture-reread", "A texture's file no longer reads as the picture first loaded; it shows blank");
  }
  return _image;
}

void Texture::SetImage(Image image) {
  _image = std::move(image);
  _reread = nullptr;
  _width = _image.width();
  _height = _image.height();
  BumpRevision();
}

Image& Texture::EditImage() {
  // Dropped pixels must come back before the reread function is cleared, or they would be lost for
  // good.
  image();
  _reread = nullptr;
  return _image;
}

void Texture::DropPixels() const {
  if (_reread) _image = Image();
}

std::shared_ptr<Texture> Texture::Placeholder() {
  static std::shared_ptr<Texture> texture = Solid(Vec4(1, 0, 1, 1));
  return texture;
}

std::shared_ptr<Texture> Texture::White() {
  static std::shared_ptr<Texture> texture = Solid(Vec4(1));
  return texture;
}

std::shared_ptr<Texture> Texture::SoftSpot() {
  static std::shared_ptr<Texture> texture = [] {
    constexpr int kSize = 64;
    Image image(kSize, kSize, Vec4(1, 1, 1, 0));
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Pixel centres map to -1..1 across the picture: x = 0 gives about -0.98 and x = 63 about
        // 0.98.
        const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Smooth fall-off from 45 % of the radius to the rim.
        const float t = std::clamp((r - 0.45f) / 0.55f, 0.f, 1.f);
        // A smoothstep turned round: r = 0.725 gives t = 0.5 and alpha 0.5, stored as 128. Corners
        // beyond radius 1 clamp to 0.
        const float alpha = 1 - t * t * (3 - 2 * t);
        image.At(x, y)[3] = static_cast<uint8_t>(alpha * 255.f + 0.5f);
      }
    auto spot = std::make_shared<Texture>(std::move(image));
    spot->wrap = TextureWrap::Clamp;
    return spot;
  }();
  return texture;
}

}  // namespace holm
