#pragma once
// RIFF/WAVE files with 8- or 16-bit PCM, mono or stereo. Anything malformed (sizes that run past the
// data, missing or repeated chunks, unsupported formats, inconsistent header fields) is refused.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/PcmData.h"

namespace holm {

class WavDecoder {
 public:
  // The decoded samples, or nullopt with the reason in `error`.
  static std::optional<PcmData> Decode(std::span<const uint8_t> bytes, std::string& error);

  static constexpr int kMinFrequency = 1000;
  static constexpr int kMaxFrequency = 192000;
};

}  // namespace holm
