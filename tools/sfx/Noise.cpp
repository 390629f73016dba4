/*
 * Steps a nonzero 32-bit state and scales it to a sample.
 */
#include "Noise.h"

namespace holm::sfx {

float Noise::Next() {
  // xorshift32
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return static_cast<float>(_state) / 2147483648.f - 1.f;
}

}  // namespace holm::sfx
