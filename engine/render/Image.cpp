/*
 * Moves pictures between files, encoded bytes and one tightly packed array of four bytes per
 * pixel. Reading a file goes through Decode, which checks the claimed size before any pixels are
 * decoded. Writing encodes to memory and then hands the bytes over to be written. Failures come
 * back as nullopt or false.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/platform/AtomicFile.h"

namespace holm {

namespace {
// Adding 0.5 rounds to nearest, since the cast truncates: 0.5 becomes 127.5, then 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// A decoder must not be asked for more than this many pixels: a tiny file can claim a huge size.
constexpr long long kMaxPixels = 16384LL * 16384LL;
}  // namespace

// Negative sizes become 0, giving an empty picture.
Image::Image(int width, int height, const Vec4& fill) : _width(std::max(width, 0)), _height(std::max(height, 0)) {
  _pixels.resize(static_cast<size_t>(_width) * _height * 4);
  const uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < _pixels.size(); ++i) _pixels[i] = rgba[i % 4];
}

// The middle row of an odd height stays put: with 5 rows, 0 swaps with 4 and 1 with 3.
void Image::FlipRows() {
  const size_t stride = static_cast<size_t>(_width) * 4;
  for (int y = 0; y < _height / 2; ++y)
    std::swap_ranges(_pixels.begin() + y * stride, _pixels.begin() + (y + 1) * stride,
                     _pixels.begin() + (_height - 1 - y) * stride);
}

std::optional<Image> Image::Decode(const std::vector<unsigned char>& bytes) {
  // stb_image takes the length as an int, so larger inputs are refused before the cast.
  if (bytes.empty() || bytes.size() > 0x7fffffff) return std::nullopt;
  int w = 0, h = 0, channels = 0;
  const int length = static_cast<int>(bytes.size());
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) return std::nullopt;
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxPixels) return std::nullopt;
  // The final 4 forces RGBA output whatever the file holds; `channels` receives the file's own
  // count and is not used.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
  if (!data) return std::nullopt;
  Image image;
  image._width = w;
  image._height = h;
  image._pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return image;
}

std::optional<Image> Image::ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes);
}

// Encoded in memory first: the library's own file writer does not report failed writes.
bool Image::WritePng(const std::string& path, std::string* error) const {
  std::string png;
  // Called by the encoder with successive chunks; `out` is the string passed in as context.
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  if (empty() || !stbi_write_png_to_func(append, &png, _width, _height, 4, _pixels.data(), _width * 4)) {
    if (error) *error = path + ": the picture could not be encoded";
    return false;
  }
  return AtomicFile::Write(path, png, error);
}

}  // namespace holm
