/*
 * Mixes seed, stage and purpose into one 64-bit state that each draw advances, so results depend
 * on the order of calls.
 */
#include "DesignRandom.h"

#include <numeric>

namespace holm {

namespace {

// splitmix64: small, well mixed, and defined by its arithmetic alone.
uint64_t Mix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

DesignRandom::DesignRandom(uint64_t seed, int stage, const std::string& purpose) : _state(seed) {
  uint64_t salt = 1469598103934665603ull;  // FNV-1a of the purpose
  // The cast stops bytes above 127 from sign-extending where char is signed.
  for (const char c : purpose) salt = (salt ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  _state ^= salt + static_cast<uint64_t>(stage) * 0x2545F4914F6CDD1Dull;
  Mix(_state);
}

uint64_t DesignRandom::Next() { return Mix(_state); }

// A count of 1 or less gives 0 without advancing the state.
int DesignRandom::Below(int count) { return count <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(count)); }

int DesignRandom::Weighted(const std::vector<int>& weights) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  int roll = Below(total);
  for (size_t i = 0; i < weights.size(); ++i) {
    // With weights 2, 3, 5 a roll of 4 becomes 2, which is below 3: index 1.
    if (roll < weights[i]) return static_cast<int>(i);
    roll -= weights[i];
  }
  return 0;
}

}  // namespace holm
