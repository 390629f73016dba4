#pragma once
// Decoded sound: interleaved signed 16-bit samples.
#include <cstdint>
#include <vector>

namespace holm {

struct PcmData {
  std::vector<int16_t> samples;
  int channels = 0;
  int frequency = 0;

  long long frameCount() const { return channels > 0 ? static_cast<long long>(samples.size()) / channels : 0; }
};

}  // namespace holm
