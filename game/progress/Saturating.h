#pragma once
// Sums on the record's 32-bit counters that stop at the ends of the range instead of wrapping: a
// record at the top of its range must not turn negative on the next reward or save.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace holm {

class Saturating {
 public:
  static int32_t Add(int32_t value, int32_t change) {
    const int64_t sum = int64_t{value} + change;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  }
};

}  // namespace holm
