/*
 * Reads a RIFF/WAVE file from memory by walking its chunks up to the size the header declares. The
 * format chunk is checked by ReadFormat, the data chunk is only remembered as a view into the
 * caller's bytes, and chunks with other ids are skipped. Conversion to 16-bit samples waits until
 * the walk is over, so the two chunks may come in either order.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace holm {

namespace {

constexpr uint16_t kFormatPcm = 1;
// With this tag the actual encoding is given by a sub-format GUID further on in the chunk.
constexpr uint16_t kFormatExtensible = 0xFFFE;
// The PCM sub-format GUID of WAVE_FORMAT_EXTENSIBLE, as stored in the file.
constexpr std::array<uint8_t, 16> kPcmSubFormat = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                                   0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

struct Format {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t frequency = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bits = 0;
};

// Builds values byte by byte, lowest first, so neither host byte order nor alignment matters: 0x44
// 0xAC gives 0xAC44, which is 44100.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

bool IsId(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

std::string Printable(const uint8_t* id) {
  std::string out;
  // Ids come straight from the file, so bytes outside printable ASCII become '?' to keep the error
  // message readable.
  for (int i = 0; i < 4; ++i) out += (id[i] >= 0x20 && id[i] < 0x7f) ? static_cast<char>(id[i]) : '?';
  return out;
}

bool ReadFormat(std::span<const uint8_t> chunk, Format& f, std::string& error) {
  if (chunk.size() < 16) {
    error = "format chunk too short";
    return false;
  }
  const uint8_t* p = chunk.data();
  f.tag = ReadU16(p);
  f.channels = ReadU16(p + 2);
  f.frequency = ReadU32(p + 4);
  f.byteRate = ReadU32(p + 8);
  f.blockAlign = ReadU16(p + 12);
  f.bits = ReadU16(p + 14);
  if (f.tag == kFormatExtensible) {
    // The 40 bytes are the 16 basic ones, a 2-byte extension size and a 22-byte extension whose
    // last 16 bytes, from offset 24, are the GUID. The size test comes first because the other two
    // read past byte 16.
    if (chunk.size() < 40 || ReadU16(p + 16) < 22 || !std::equal(kPcmSubFormat.begin(), kPcmSubFormat.end(), p + 24)) {
      error = "extensible format is not plain PCM";
      return false;
    }
  } else if (f.tag != kFormatPcm) {
    error = "format " + std::to_string(f.tag) + " is not PCM";
    return false;
  }
  if (f.channels != 1 && f.channels != 2) {
    error = std::to_string(f.channels) + " channels (only mono and stereo are played)";
    return false;
  }
  if (f.bits != 8 && f.bits != 16) {
    error = std::to_string(f.bits) + " bits per sample (only 8 and 16)";
    return false;
  }
  if (f.frequency < WavDecoder::kMinFrequency || f.frequency > WavDecoder::kMaxFrequency) {
    error = "sample rate " + std::to_string(f.frequency) + " out of range";
    return false;
  }
  // For 16-bit stereo at 44100 Hz this expects 2 * 16 / 8 = 4 and 44100 * 4 = 176400. The checks
  // above keep the product small and blockAlign above zero, which Decode needs when it divides by
  // it.
  if (f.blockAlign != f.channels * f.bits / 8 || f.byteRate != f.frequency * f.blockAlign) {
    error = "block align or byte rate does not match the format";
    return false;
  }
  return true;
}

PcmData ToPcm(const Format& f, std::span<const uint8_t> data) {
  PcmData pcm;
  pcm.channels = f.channels;
  pcm.frequency = static_cast<int>(f.frequency);
  const size_t count = data.size() / (f.bits / 8);
  pcm.samples.resize(count);
  // 8-bit samples are unsigned around 128 and are shifted and scaled: 0 becomes -32768, 128
  // becomes 0 and 255 becomes 32512. 16-bit samples are already signed and only need their bytes
  // joined.
  for (size_t i = 0; i < count; ++i)
    pcm.samples[i] =
        f.bits == 8 ? static_cast<int16_t>((data[i] - 128) * 256) : static_cast<int16_t>(ReadU16(data.data() + 2 * i));
  return pcm;
}

}  // namespace

std::optional<PcmData> WavDecoder::Decode(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12) {
    error = "too short for a RIFF header";
    return std::nullopt;
  }
  if (!IsId(bytes.data(), "RIFF") || !IsId(bytes.data() + 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  const uint64_t riffSize = ReadU32(bytes.data() + 4);
  // The declared size leaves out the first 8 bytes but includes the 4 of "WAVE": a 144-byte file
  // declares 136. Extra bytes after the declared end are ignored.
  if (riffSize < 4 || riffSize > bytes.size() - 8) {
    error = "RIFF size does not match the file";
    return std::nullopt;
  }
  const uint64_t end = 8 + riffSize;
  uint64_t pos = 12;
  std::optional<Format> format;
  std::optional<std::span<const uint8_t>> data;
  // An odd last chunk without its pad byte leaves pos one past the end (size 5 advances by 6), so
  // the test is less-than, not inequality.
  while (pos < end) {
    if (end - pos < 8) {
      error = "truncated chunk header";
      return std::nullopt;
    }
    const uint8_t* header = bytes.data() + pos;
    const uint64_t size = ReadU32(header + 4);
    pos += 8;
    // Compares with what is left instead of adding to pos, so a huge declared size is caught
    // before the chunk is cut out.
    if (size > end - pos) {
      error = "chunk '" + Printable(header) + "' runs past the end";
      return std::nullopt;
    }
    const std::span<const uint8_t> chunk = bytes.subspan(pos, size);
    if (IsId(header, "fmt ")) {
      if (format) {
        error = "two format chunks";
        return std::nullopt;
      }
      format.emplace();
      if (!ReadFormat(chunk, *format, error)) return std::nullopt;
    } else if (IsId(header, "data")) {
      if (data) {
        error = "two data chunks";
        return std::nullopt;
      }
      data = chunk;
    }
    // Chunks are padded to even sizes; a missing pad byte after the last chunk is harmless.
    pos += size + (size & 1);
  }
  if (!format) {
    error = "no format chunk";
    return std::nullopt;
  }
  if (!data) {
    error = "no data chunk";
    return std::nullopt;
  }
  if (data->empty()) {
    error = "no samples";
    return std::nullopt;
  }
  // With 4-byte frames, 10 bytes of data would end in half a frame and are refused.
  if (data->size() % format->blockAlign != 0) {
    error = "data is not a whole number of frames";
    return std::nullopt;
  }
  return ToPcm(*format, *data);
}

}  // namespace holm
