#pragma once
// Ogg Vorbis files (through libvorbisfile), mono or stereo, decoded in full to 16-bit samples.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/PcmData.h"

namespace holm {

class VorbisDecoder {
 public:
  // The decoded samples, or nullopt with the reason in `error`.
  static std::optional<PcmData> Decode(std::span<const uint8_t> bytes, std::string& error);

  // Longer streams are refused rather than decoded into memory.
  static constexpr double kMaxSeconds = 600;
};

}  // namespace holm
