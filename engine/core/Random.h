#pragma once
// Seeded random source. The same seed gives the same game.
#include <cstdint>

namespace holm {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  // Integer in [min, max); min when max <= min.
  int Range(int min, int max);
  // Float in [min, max], both ends included.
  float Range(float min, float max);
  // Float in [0, 1].
  float value();

  // The game's shared source, seeded by --seed.
  static Random& Global();

 private:
  uint64_t Next();
  uint64_t _state[2];
};

}  // namespace holm
