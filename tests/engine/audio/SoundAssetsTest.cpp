/*
 * Loads the game's generated sounds through the resource store and checks their length, loudness
 * and edges against a table. The store has its directory mounted and the clip loader installed
 * before the first load. Each table row then drives one pass of the loop: length bounds first,
 * then the peak, then the start and end of every channel. The row's loop flag picks which edge
 * rule applies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceStore.h"

using namespace holm;

namespace {

struct Expected {
  const char* path;
  float minSeconds;
  float maxSeconds;
  bool loop;
};

// Every sound the game plays, with the length it should have.
const Expected kSounds[] = {
    {"Sounds/SFX/GU1", 0.02f, 0.08f, false},  // clicks stay under 80 ms
    {"Sounds/SFX/GU2", 0.02f, 0.08f, false},
    {"Sounds/SFX/GU3", 0.3f, 1.0f, false},
    {"Sounds/SFX/GU4", 0.8f, 2.5f, false},
    {"Sounds/SFX/GU5", 0.8f, 2.0f, false},
    {"Sounds/SFX/GU6", 0.3f, 1.0f, false},
    {"Sounds/SFX/GU7", 0.2f, 0.6f, false},
    {"Sounds/SFX/GU8", 0.6f, 1.6f, false},
    {"Sounds/SFX/GS1", 0.1f, 0.4f, false},  // count-down steps are 1 s apart
    {"Sounds/SFX/GS2", 0.2f, 0.9f, false},
    {"Sounds/SFX/GS3", 0.2f, 0.6f, false},
    {"Sounds/SFX/GS4", 0.02f, 0.12f, false},
    {"Sounds/SFX/GS5", 8.f, 16.f, true},
    {"Sounds/SFX/GS6", 1.f, 2.5f, false},
    {"Sounds/SFX/GS8", 0.3f, 1.0f, false},
    {"Sounds/SFX/GS9", 0.3f, 1.0f, false},
    {"Sounds/SFX/GS11", 0.4f, 1.5f, false},
    {"Sounds/SFX/Sn4", 0.5f, 1.5f, false},
    {"Sounds/SFX/Sn7", 0.2f, 0.6f, false},
    {"Sounds/SFX/Sn8", 0.3f, 0.8f, false},
    {"Sounds/SFX/Sn10", 1.f, 2.5f, false},
    {"Sounds/SFX/Sn22", 0.4f, 1.2f, false},
    {"Sounds/SFX/Sn26", 0.3f, 0.8f, false},
    {"Sounds/BGM/GB1", 8.f, 16.f, true},
    {"Sounds/BGM/bgm_lobby_01", 8.f, 16.f, true},
    {"Sounds/Car/Engine", 0.5f, 4.f, true},
    {"Sounds/Car/EngineTurbo", 0.5f, 4.f, true},
    {"Sounds/Car/Transmission", 0.5f, 4.f, true},
    {"Sounds/Car/TireSkid", 0.5f, 4.f, true},
    {"Sounds/Car/TireOffroad", 0.5f, 4.f, true},
    {"Sounds/Car/HardBodyDrag", 0.5f, 4.f, true},
    {"Sounds/Car/SoftBodyDrag", 0.5f, 4.f, true},
    {"Sounds/Car/Wind", 0.5f, 4.f, true},
    {"Sounds/Car/TurnSignal", 0.01f, 0.08f, false},
};

// Samples are interleaved, so frame 10 of channel 1 in a stereo clip is at index 10 * 2 + 1 = 21.
// Dividing by 32768 maps 16-bit values to -1 up to just under 1.
float Sample(const AudioClip& clip, long long frame, int channel) {
  return clip.samples()[static_cast<size_t>(frame * clip.channels() + channel)] / 32768.f;
}

// The typical step between neighbouring samples of a channel.
float RmsStep(const AudioClip& clip, int channel) {
  double sum = 0;
  for (long long i = 1; i < clip.frameCount(); ++i) {
    const double d = Sample(clip, i, channel) - Sample(clip, i - 1, channel);
    sum += d * d;
  }
  // There are frameCount() - 1 steps between neighbours, so the clip must have at least two
  // frames.
  return static_cast<float>(std::sqrt(sum / (clip.frameCount() - 1)));
}

}  // namespace

TEST(SoundAssets, EverySoundIsThereCleanAndOfItsLength) {
  ResourceStore store;
  store.Mount(HOLM_BINARY_DIR "/generated-assets");
  AudioClip::InstallLoader(store);
  for (const Expected& e : kSounds) {
    SCOPED_TRACE(e.path);
    const auto clip = store.Load<AudioClip>(e.path);
    // A missing clip ends the whole test here, because the lines below dereference it; the rows
    // after it are then not checked.
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->length(), e.minSeconds);
    EXPECT_LE(clip->length(), e.maxSeconds);
    float peak = 0;
    for (int16_t s : clip->samples()) peak = std::max(peak, std::fabs(s / 32768.f));
    EXPECT_GT(peak, 0.1f) << "audible";
    EXPECT_LT(peak, 0.95f) << "headroom, no clipping";
    const long long last = clip->frameCount() - 1;
    for (int c = 0; c < clip->channels(); ++c) {
      // The 1e-4 margin is about three 16-bit steps, so a nearly silent channel, whose usual step
      // is close to zero, does not fail on rounding.
      if (e.loop) {
        // The jump from the last sample back to the first is no bigger than the clip's usual steps.
        EXPECT_LE(std::fabs(Sample(*clip, 0, c) - Sample(*clip, last, c)), 3 * RmsStep(*clip, c) + 1e-4f) << c;
      } else {
        // One-shots start and end at rest, so they never click.
        EXPECT_LT(std::fabs(Sample(*clip, 0, c)), 0.02f) << c;
        // The limit of 0.02 lets through sample values up to 655 out of 32768.
        EXPECT_LT(std::fabs(Sample(*clip, last, c)), 0.02f) << c;
      }
    }
  }
}
