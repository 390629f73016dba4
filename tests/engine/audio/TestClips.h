#pragma once
// Clips and WAV bytes made in memory for the audio tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace holm::test {

// A quiet sine of `seconds` seconds.
std::shared_ptr<AudioClip> ToneClip(double seconds, int channels = 1, int frequency = 8000);

// One RIFF chunk; `sizeField` overrides the size written in its header.
struct Chunk {
  std::string id;
  std::vector<uint8_t> body;
  std::optional<uint32_t> sizeField;
};

// A RIFF file of `chunks` (padded to even sizes unless `padLast` is false for the last one).
// `riffSizeDelta` is added to the correct RIFF size.
std::vector<uint8_t> Riff(const std::vector<Chunk>& chunks, const std::string& form = "WAVE", int riffSizeDelta = 0,
                          bool padLast = true);
// A format chunk with consistent block align and byte rate.
Chunk Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits);
Chunk FmtRaw(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t byteRate, uint16_t blockAlign, uint16_t bits);
// WAVE_FORMAT_EXTENSIBLE with the given sub-format tag in the GUID.
Chunk FmtExtensible(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t subFormat);
Chunk Data16(const std::vector<int16_t>& samples);
Chunk Data8(const std::vector<uint8_t>& samples);

}  // namespace holm::test
