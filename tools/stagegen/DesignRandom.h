#pragma once
// The designer's dice: one stream per stage and purpose, from the design's seed, the same on every
// machine and standard library (the library's distributions are not).
#include <cstdint>
#include <string>
#include <vector>

namespace holm {

class DesignRandom {
 public:
  DesignRandom(uint64_t seed, int stage, const std::string& purpose);

  uint64_t Next();
  // 0 .. count - 1.
  int Below(int count);
  // from .. to, both included.
  int Between(int from, int to) { return from + Below(to - from + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  // An index drawn in proportion to `weights`.
  int Weighted(const std::vector<int>& weights);

 private:
  uint64_t _state;
};

}  // namespace holm
