#pragma once
// White noise from a fixed seed, so every build writes the same files.
#include <cstdint>

namespace holm::sfx {

class Noise {
 public:
  explicit Noise(uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
  // Uniform in -1..1.
  float Next();
  // Uniform in 0..1.
  float Unit() { return (Next() + 1.f) * 0.5f; }

 private:
  uint32_t _state;
};

}  // namespace holm::sfx
