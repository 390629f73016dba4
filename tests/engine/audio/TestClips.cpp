/*
 * Builds sine clips and RIFF/WAVE byte images for the audio tests. The chunk makers fill chunk
 * bodies through the little-endian writers, and Riff joins the chunks into one file image. Sizes,
 * rates and alignments can be overridden, so the same code yields both well-formed and broken
 * input.
 */
#include "TestClips.h"

#include <cmath>

namespace holm::test {

namespace {

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Copies exactly four characters, so the id must have at least four, as in "fmt " with its
// trailing space.
void PutId(std::vector<uint8_t>& out, const std::string& id) { out.insert(out.end(), id.begin(), id.begin() + 4); }

}  // namespace

std::shared_ptr<AudioClip> ToneClip(double seconds, int channels, int frequency) {
  PcmData pcm;
  pcm.channels = channels;
  pcm.frequency = frequency;
  const auto frames = static_cast<size_t>(std::llround(seconds * frequency));
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      pcm.samples.push_back(static_cast<int16_t>(3000 * std::sin(2 * M_PI * 440.0 * i / frequency)));
  return std::make_shared<AudioClip>("tone", std::move(pcm));
}

std::vector<uint8_t> Riff(const std::vector<Chunk>& chunks, const std::string& form, int riffSizeDelta, bool padLast) {
  std::vector<uint8_t> body;
  PutId(body, form);
  for (size_t i = 0; i < chunks.size(); ++i) {
    const Chunk& c = chunks[i];
    PutId(body, c.id);
    // The override changes only the header; the body and its padding still follow the real size.
    PutU32(body, c.sizeField.value_or(static_cast<uint32_t>(c.body.size())));
    body.insert(body.end(), c.body.begin(), c.body.end());
    // The pad byte counts toward the RIFF size but not toward the chunk's own size.
    if (c.body.size() % 2 && (padLast || i + 1 < chunks.size())) body.push_back(0);
  }
  std::vector<uint8_t> out;
  PutId(out, "RIFF");
  // The form id is part of the body, so a 16-byte format chunk and 10 data bytes give 4 + 24 + 18
  // = 46, and the file is 54 bytes long.
  PutU32(out, static_cast<uint32_t>(static_cast<int64_t>(body.size()) + riffSizeDelta));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Chunk FmtRaw(uint16_t tag, uint16_t channels, uint32_t rate, uint32_t byteRate, uint16_t blockAlign, uint16_t bits) {
  Chunk c{"fmt ", {}, std::nullopt};
  PutU16(c.body, tag);
  PutU16(c.body, channels);
  PutU32(c.body, rate);
  PutU32(c.body, byteRate);
  PutU16(c.body, blockAlign);
  PutU16(c.body, bits);
  return c;
}

Chunk Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  // For 16-bit stereo this is 2 * 16 / 8 = 4 bytes a frame; 4-bit mono rounds down to 0.
  const auto align = static_cast<uint16_t>(channels * bits / 8);
  return FmtRaw(tag, channels, rate, rate * align, align, bits);
}

Chunk FmtExtensible(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t subFormat) {
  Chunk c = Fmt(0xFFFE, channels, rate, bits);
  // 22 counts what follows this field: 2 bytes of valid bits, 4 of channel mask and the 16-byte
  // GUID.
  PutU16(c.body, 22);    // extension size
  PutU16(c.body, bits);  // valid bits
  PutU32(c.body, channels == 2 ? 3 : 4);
  PutU16(c.body, subFormat);
  const uint8_t rest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  c.body.insert(c.body.end(), rest, rest + 14);
  return c;
}

Chunk Data16(const std::vector<int16_t>& samples) {
  Chunk c{"data", {}, std::nullopt};
  for (int16_t s : samples) PutU16(c.body, static_cast<uint16_t>(s));
  return c;
}

Chunk Data8(const std::vector<uint8_t>& samples) { return Chunk{"data", samples, std::nullopt}; }

}  // namespace holm::test
