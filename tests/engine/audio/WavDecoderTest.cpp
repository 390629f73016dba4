/*
 * Runs the WAV decoder over two tables of byte images built in memory, one of files it must accept
 * and one of files it must refuse. Good rows are compared with the exact channels, rate and 16-bit
 * samples expected. Bad rows must give no result and an error text that contains the row's reason.
 * The helpers take their bytes by value, so one good image can serve as the base for several
 * damaged ones.
 */
#include <gtest/gtest.h>

#include "TestClips.h"
#include "engine/audio/WavDecoder.h"

using namespace holm;
using namespace holm::test;

namespace {

struct GoodCase {
  const char* name;
  std::vector<uint8_t> bytes;
  int channels;
  int frequency;
  std::vector<int16_t> samples;
};

// The reason is a fragment to be found in the decoder's message, so changing the wording of a
// message there can break a row here.
struct BadCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* reason;
};

// The RIFF size in the header keeps its old value, so it then claims more bytes than are left.
std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// The header is not updated, so the extra bytes lie beyond the end that the RIFF size gives.
std::vector<uint8_t> WithTrailing(std::vector<uint8_t> bytes, size_t extra) {
  bytes.insert(bytes.end(), extra, 0xAB);
  return bytes;
}

// Overwrites four bytes in place; at + 4 must not pass the end of the bytes, and the id needs four
// characters.
std::vector<uint8_t> WithId(std::vector<uint8_t> bytes, size_t at, const char* id) {
  std::copy(id, id + 4, bytes.begin() + at);
  return bytes;
}

const Chunk kMonoFmt = Fmt(1, 1, 8000, 16);
// Includes both 16-bit extremes, so a decoder that clips or loses the sign shows up. The body is
// 10 bytes long.
const Chunk kSamples = Data16({0, 1000, -1000, 32767, -32768});

}  // namespace

TEST(WavDecoder, DecodesWellFormedFiles) {
  // 8-bit samples are unsigned around 128 and come out as (v - 128) * 256: 255 gives 127 * 256 =
  // 32512, 0 gives -32768 and 129 gives 256. In the last row the three data bytes have no pad, and
  // the RIFF size agrees: 4 + 24 + 11 = 39.
  const std::vector<GoodCase> cases = {
      {"16-bit mono", Riff({kMonoFmt, kSamples}), 1, 8000, {0, 1000, -1000, 32767, -32768}},
      {"8-bit mono is recentred and widened",
       Riff({Fmt(1, 1, 22050, 8), Data8({128, 255, 0, 129})}),
       1,
       22050,
       {0, 32512, -32768, 256}},
      {"16-bit stereo", Riff({Fmt(1, 2, 44100, 16), Data16({1, -2, 3, -4})}), 2, 44100, {1, -2, 3, -4}},
      {"unknown chunks, one odd-sized, are skipped",
       Riff({Chunk{"LIST", {1, 2, 3}, std::nullopt}, kMonoFmt, Chunk{"junk", {9}, std::nullopt}, kSamples}),
       1,
       8000,
       {0, 1000, -1000, 32767, -32768}},
      {"data before format", Riff({kSamples, kMonoFmt}), 1, 8000, {0, 1000, -1000, 32767, -32768}},
      {"extensible PCM", Riff({FmtExtensible(2, 48000, 16, 1), Data16({5, 6})}), 2, 48000, {5, 6}},
      {"bytes after the RIFF end are ignored",
       WithTrailing(Riff({kMonoFmt, kSamples}), 7),
       1,
       8000,
       {0, 1000, -1000, 32767, -32768}},
      {"odd last chunk without its pad byte",
       Riff({Fmt(1, 1, 8000, 8), Data8({128, 128, 255})}, "WAVE", 0, false),
       1,
       8000,
       {0, 0, 32512}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto pcm = WavDecoder::Decode(c.bytes, error);
    ASSERT_TRUE(pcm) << c.name << ": " << error;
    EXPECT_EQ(pcm->channels, c.channels) << c.name;
    EXPECT_EQ(pcm->frequency, c.frequency) << c.name;
    EXPECT_EQ(pcm->samples, c.samples) << c.name;
  }
}

TEST(WavDecoder, RefusesMalformedFilesWithAReason) {
  const std::vector<uint8_t> good = Riff({kMonoFmt, kSamples});
  // The intact image is 54 bytes with a RIFF size of 46, so cutting 3 bytes leaves 51 where the
  // header promises 54. The delta of -4 on the "tail" row ends the RIFF in the middle of an 8-byte
  // chunk header. The short format chunk has 14 bytes where 16 are needed. The row with no
  // channels also has zero byte rate and block align, so those fields agree with it. Three 16-bit
  // stereo samples are 6 bytes, or one and a half frames.
  const std::vector<BadCase> cases = {
      {"empty", {}, "too short"},
      {"shorter than a RIFF header", Truncated(good, 11), "too short"},
      {"not RIFF", WithId(good, 0, "RIFX"), "not a RIFF/WAVE"},
      {"not WAVE", Riff({kMonoFmt, kSamples}, "AVI "), "not a RIFF/WAVE"},
      {"RIFF size past the file", Riff({kMonoFmt, kSamples}, "WAVE", 2), "RIFF size"},
      {"RIFF size too small", Riff({}, "WAVE", -4), "RIFF size"},
      {"file cut inside the data", Truncated(good, good.size() - 3), "RIFF size"},
      {"chunk size past the end", Riff({kMonoFmt, Chunk{"data", {1, 2, 3, 4}, 400u}}), "runs past the end"},
      {"huge chunk size", Riff({kMonoFmt, Chunk{"data", {1, 2}, 0xFFFFFFFFu}}), "runs past the end"},
      {"truncated chunk header", Riff({kMonoFmt, kSamples, Chunk{"tail", {}, std::nullopt}}, "WAVE", -4),
       "truncated chunk header"},
      {"format chunk too short",
       Riff({Chunk{"fmt ", {1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0, 0, 0, 0, 2, 0}, std::nullopt}, kSamples}),
       "format chunk too short"},
      {"IEEE float", Riff({Fmt(3, 1, 8000, 32), kSamples}), "not PCM"},
      {"compressed", Riff({Fmt(2, 1, 8000, 4), kSamples}), "not PCM"},
      {"extensible but not PCM", Riff({FmtExtensible(1, 8000, 16, 3), kSamples}), "extensible"},
      {"no channels", Riff({FmtRaw(1, 0, 8000, 0, 0, 16), kSamples}), "channels"},
      {"six channels", Riff({Fmt(1, 6, 8000, 16), kSamples}), "channels"},
      {"24-bit", Riff({Fmt(1, 1, 8000, 24), kSamples}), "bits per sample"},
      {"sample rate 0", Riff({Fmt(1, 1, 0, 16), kSamples}), "sample rate"},
      {"sample rate too high", Riff({Fmt(1, 1, 1000000, 16), kSamples}), "sample rate"},
      {"block align wrong", Riff({FmtRaw(1, 1, 8000, 16000, 4, 16), kSamples}), "block align"},
      {"byte rate wrong", Riff({FmtRaw(1, 1, 8000, 8000, 2, 16), kSamples}), "byte rate"},
      {"no format chunk", Riff({kSamples}), "no format chunk"},
      {"no data chunk", Riff({kMonoFmt}), "no data chunk"},
      {"two format chunks", Riff({kMonoFmt, kMonoFmt, kSamples}), "two format chunks"},
      {"two data chunks", Riff({kMonoFmt, kSamples, kSamples}), "two data chunks"},
      {"empty data", Riff({kMonoFmt, Data16({})}), "no samples"},
      {"half a 16-bit sample", Riff({kMonoFmt, Data8({1, 2, 3})}), "whole number of frames"},
      {"half a stereo frame", Riff({Fmt(1, 2, 8000, 16), Data16({1, 2, 3})}), "whole number of frames"},
  };
  for (const auto& c : cases) {
    std::string error;
    // These checks do not stop the loop, so one failing row does not hide the rows after it.
    EXPECT_FALSE(WavDecoder::Decode(c.bytes, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": got '" << error << "'";
  }
}
