#pragma once
// An RGBA8 picture in memory, rows top to bottom: decoded textures, screenshots, golden images.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace holm {

class Image {
 public:
  Image() = default;
  Image(int width, int height, const Vec4& fill = Vec4(0, 0, 0, 1));

  int width() const { return _width; }
  int height() const { return _height; }
  bool empty() const { return _width == 0 || _height == 0; }
  std::vector<uint8_t>& pixels() { return _pixels; }
  const std::vector<uint8_t>& pixels() const { return _pixels; }
  const uint8_t* At(int x, int y) const { return &_pixels[(static_cast<size_t>(y) * _width + x) * 4]; }
  uint8_t* At(int x, int y) { return &_pixels[(static_cast<size_t>(y) * _width + x) * 4]; }

  // Swaps rows top for bottom (GL reads rows bottom first).
  void FlipRows();

  // PNG (or any format stb_image reads) from memory; nullopt when the bytes do not decode.
  static std::optional<Image> Decode(const std::vector<unsigned char>& bytes);
  static std::optional<Image> ReadPng(const std::string& path);
  // Replaces the file whole; false, with the reason in `error`, when encoding or any write step fails.
  bool WritePng(const std::string& path, std::string* error = nullptr) const;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<uint8_t> _pixels;
};

}  // namespace holm
