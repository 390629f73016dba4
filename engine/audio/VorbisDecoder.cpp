/*
 * Decodes a whole Vorbis stream held in memory. libvorbisfile pulls its bytes through the read,
 * seek and tell callbacks, which work on a MemoryStream, and ReadAll appends the decoded blocks to
 * one PcmData. Decode checks channels and rate before any audio is decoded, and a failure at any
 * stage sets `error` and discards what was gathered.
 */
#include "engine/audio/VorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "engine/audio/WavDecoder.h"

namespace holm {

namespace {

struct MemoryStream {
  std::span<const uint8_t> bytes;
  // Never exceeds bytes.size(), so the subtraction in ReadStream cannot wrap.
  size_t position = 0;
};

size_t ReadStream(void* out, size_t size, size_t count, void* source) {
  auto* stream = static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  const size_t available = stream->bytes.size() - stream->position;
  // Like fread, hands out whole items only: with 10 bytes left and items of 4, it copies 8 bytes
  // and returns 2.
  const size_t items = std::min(count, available / size);
  if (items == 0) return 0;
  std::memcpy(out, stream->bytes.data() + stream->position, items * size);
  stream->position += items * size;
  return items;
}

int SeekStream(void* source, ogg_int64_t offset, int whence) {
  auto* stream = static_cast<MemoryStream*>(source);
  const auto size = static_cast<ogg_int64_t>(stream->bytes.size());
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR)
    base = static_cast<ogg_int64_t>(stream->position);
  else if (whence == SEEK_END)
    base = size;
  else if (whence != SEEK_SET)
    return -1;
  const ogg_int64_t target = base + offset;
  // Standing exactly at the end is allowed, since the library seeks there to learn the length. A
  // refused seek leaves the position as it was.
  if (target < 0 || target > size) return -1;
  stream->position = static_cast<size_t>(target);
  return 0;
}

long TellStream(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

// Closes the vorbisfile state on every way out.
struct OpenFile {
  OggVorbis_File file{};
  // Set only after a successful open, so ov_clear never runs on a state that was not opened.
  bool open = false;
  ~OpenFile() {
    if (open) ov_clear(&file);
  }
};

bool ReadAll(OggVorbis_File& file, const vorbis_info& first, PcmData& pcm, std::string& error) {
  // Counts samples over all channels: 600 seconds of stereo at 48000 Hz allow 57,600,000.
  const auto maxSamples = static_cast<size_t>(VorbisDecoder::kMaxSeconds * first.rate * first.channels);
  const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
  char buffer[8192];
  for (;;) {
    int section = 0;
    const long got = ov_read(&file, buffer, sizeof buffer, bigEndian, 2, 1, &section);
    if (got == 0) return true;
    if (got == OV_HOLE) continue;  // a gap in the stream; the rest still plays
    if (got < 0) {
      error = "corrupt Vorbis data";
      return false;
    }
    const vorbis_info* info = ov_info(&file, section);
    // Chained streams may change format between sections, but PcmData holds one rate and channel
    // count for everything.
    if (!info || info->channels != first.channels || info->rate != first.rate) {
      error = "stream changes its format midway";
      return false;
    }
    const size_t count = static_cast<size_t>(got) / sizeof(int16_t);
    // Tested before growing, so the vector never passes the limit.
    if (pcm.samples.size() + count > maxSamples) {
      error = "stream too long";
      return false;
    }
    const size_t at = pcm.samples.size();
    pcm.samples.resize(at + count);
    std::memcpy(pcm.samples.data() + at, buffer, count * sizeof(int16_t));
  }
}

}  // namespace

std::optional<PcmData> VorbisDecoder::Decode(std::span<const uint8_t> bytes, std::string& error) {
  // Declared before `vorbis`, and so destroyed after it, because the open file keeps a pointer to
  // this stream.
  MemoryStream stream{bytes};
  OpenFile vorbis;
  // There is no close callback, as the bytes belong to the caller.
  const ov_callbacks callbacks{ReadStream, SeekStream, nullptr, TellStream};
  if (ov_open_callbacks(&stream, &vorbis.file, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  vorbis.open = true;
  const vorbis_info* info = ov_info(&vorbis.file, -1);
  if (!info || (info->channels != 1 && info->channels != 2)) {
    error = "only mono and stereo streams are played";
    return std::nullopt;
  }
  if (info->rate < WavDecoder::kMinFrequency || info->rate > WavDecoder::kMaxFrequency) {
    error = "sample rate out of range";
    return std::nullopt;
  }
  PcmData pcm;
  pcm.channels = info->channels;
  pcm.frequency = static_cast<int>(info->rate);
  if (!ReadAll(vorbis.file, *info, pcm, error)) return std::nullopt;
  if (pcm.frameCount() == 0) {
    error = "no samples";
    return std::nullopt;
  }
  // A partial last frame cannot be played.
  pcm.samples.resize(static_cast<size_t>(pcm.frameCount() * pcm.channels));
  return pcm;
}

}  // namespace holm
