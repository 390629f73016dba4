#pragma once
// Encodes test tones to Ogg Vorbis in memory, so the decoder is tried on real streams.
#include <cstdint>
#include <vector>

namespace holm::test {

// A sine of `frames` frames per channel.
std::vector<uint8_t> EncodeOggTone(long frames, int channels, int rate);

}  // namespace holm::test
