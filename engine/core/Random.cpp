/*
 * Expands a 64-bit seed into two state words and derives integers and floats from the sequence
 * they produce.
 */
#include "engine/core/Random.h"

namespace holm {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances seed by reference, so the two words differ and the state cannot be all zero,
  // which xorshift could never leave.
  _state[0] = SplitMix(seed);
  _state[1] = SplitMix(seed);
}

// xorshift128+: fast, and identical on every platform (unlike std distributions).
uint64_t Random::Next() {
  uint64_t s1 = _state[0];
  const uint64_t s0 = _state[1];
  _state[0] = s0;
  s1 ^= s1 << 23;
  _state[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return _state[1] + s0;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widening to 64 bits first keeps a span such as -2000000000 to 2000000000 from overflowing int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that 1.0 is reachable.
  return static_cast<float>(Next() >> 40) / 16777215.f;
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Random& Random::Global() {
  static Random random(1);
  return random;
}

}  // namespace holm
