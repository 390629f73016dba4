/*
 * Encodes tones to Ogg in memory and decodes them again, then feeds the decoder junk and cut
 * streams. A good decode gives PCM whose format and frame count must match what was encoded. A
 * refused one gives an empty result and a filled error string.
 */
#include <gtest/gtest.h>

#include "OggEncoder.h"
#include "engine/audio/VorbisDecoder.h"

using namespace holm;
using namespace holm::test;

TEST(VorbisDecoder, DecodesStreamsToTheirExactLength) {
  struct Case {
    long frames;
    int channels;
    int rate;
  };
  // Vorbis codes in power-of-two blocks and none of these lengths is a whole number of them, so
  // the decoder has to trim the tail to hit the exact count.
  for (const Case& c : {Case{11025, 1, 22050}, Case{11025, 2, 44100}, Case{300, 1, 8000}}) {
    std::string error;
    const auto pcm = VorbisDecoder::Decode(EncodeOggTone(c.frames, c.channels, c.rate), error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->channels, c.channels);
    EXPECT_EQ(pcm->frequency, c.rate);
    EXPECT_EQ(pcm->frameCount(), c.frames);
    // The tone survives the round trip: not silence, not clipped.
    int16_t peak = 0;
    for (int16_t s : pcm->samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    EXPECT_GT(peak, 6000);
    EXPECT_LT(peak, 14000);
  }
}

TEST(VorbisDecoder, RefusesWhatIsNotVorbis) {
  const std::vector<std::vector<uint8_t>> cases = {{}, {'O', 'g', 'g', 'S'}, std::vector<uint8_t>(5000, 0x5A)};
  for (const auto& bytes : cases) {
    std::string error;
    EXPECT_FALSE(VorbisDecoder::Decode(bytes, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(VorbisDecoder, CutStreamGivesLessOrNothingButNeverMore) {
  const std::vector<uint8_t> full = EncodeOggTone(44100, 1, 44100);
  for (size_t keep : {full.size() / 4, full.size() / 2, full.size() - 10}) {
    std::string error;
    const auto pcm = VorbisDecoder::Decode(std::span(full.data(), keep), error);
    // Both outcomes pass: no result at all, or fewer than the 44100 frames that were encoded.
    if (pcm) {
      EXPECT_LT(pcm->frameCount(), 44100) << keep;
    }
  }
}
