/*
 * Plays short tones through a real OpenALBackend on the null driver and follows its voices from
 * start through pause, seek and stop to their natural end. The fixture opens a new backend with a
 * pool of six voices for each test. Playback advances with the mixer's clock and not with the
 * test's calls, so the tests poll for a state instead of counting steps. The last test hands the
 * backend to an AudioSystem and drives it through Engine frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TestClips.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

using namespace holm;
using namespace holm::test;

namespace {

// The null device mixes in real time: waits until `done` holds, polling, for at most five seconds so a
// loaded machine slows the test down instead of failing it.
template <typename Condition>
bool WaitUntil(Condition done) {
  // A steady clock keeps the limit at five seconds even if the system time is changed meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// OpenAL Soft's null driver mixes in real time without a sound card.
class OpenAL : public ::testing::Test {
 protected:
  static constexpr int kVoices = 6;

  // OpenAL Soft reads this variable when it initialises, so it is set for the suite, ahead of the
  // first Open in SetUp.
  static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }

  void SetUp() override {
    std::string error;
    backend = OpenALBackend::Open(error, kVoices);
    // A skip in SetUp also keeps the test body from running, so the tests can use `backend`
    // without a null check.
    if (!backend) GTEST_SKIP() << "OpenAL cannot open even its null device: " << error;
  }

  std::unique_ptr<OpenALBackend> backend;
  LogCapture log;
};

}  // namespace

TEST_F(OpenAL, VoicePlaysPausesSeeksAndStops) {
  const VoiceId voice = backend->Start(ToneClip(1.0), VoiceParams{}, 0.0);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(WaitUntil([&] { return backend->Position(voice) > 0.05; }));
  EXPECT_TRUE(backend->IsAlive(voice));
  VoiceParams paused;
  paused.paused = true;
  backend->Update(voice, paused);
  const double held = backend->Position(voice);
  // A second voice shows that the mixer went on meanwhile.
  const VoiceId witness = backend->Start(ToneClip(1.0), VoiceParams{}, 0.0);
  ASSERT_NE(witness, 0u);
  EXPECT_TRUE(WaitUntil([&] { return backend->Position(witness) > 0.1; }));
  EXPECT_TRUE(backend->IsAlive(voice));
  // Compared as equal doubles, with no allowance for drift: the paused voice must not have moved
  // while the witness played 0.1 s.
  EXPECT_DOUBLE_EQ(backend->Position(voice), held);
  backend->Stop(witness);
  backend->Seek(voice, 0.75);
  EXPECT_NEAR(backend->Position(voice), 0.75, 0.01);
  // Default parameters are not paused, so this resumes the voice. Passing 0.77 shows that it plays
  // on from the seek point at 0.75.
  backend->Update(voice, VoiceParams{});
  EXPECT_TRUE(WaitUntil([&] { return backend->Position(voice) > 0.77; }));
  backend->Stop(voice);
  EXPECT_FALSE(backend->IsAlive(voice));
  EXPECT_EQ(backend->aliveVoiceCount(), 0);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(OpenAL, EndedVoicesGiveTheirSourcesBack) {
  for (int i = 0; i < kVoices; ++i) EXPECT_NE(backend->Start(ToneClip(0.05), VoiceParams{}, 0.0), 0u);
  EXPECT_EQ(backend->Start(ToneClip(0.05), VoiceParams{}, 0.0), 0u) << "the pool is full";
  EXPECT_TRUE(WaitUntil([&] { return backend->aliveVoiceCount() == 0; }));
  backend->Advance(0.25);
  // Six starts can succeed again only if all six sources came back to the pool.
  for (int i = 0; i < kVoices; ++i) EXPECT_NE(backend->Start(ToneClip(0.05), VoiceParams{}, 0.0), 0u);
}

TEST_F(OpenAL, PannedMonoAndStereoVoicesPlayWithoutErrors) {
  struct Case {
    int channels;
    float pan;
  };
  // These five looping voices and the witness below fill the pool of six exactly; one more case
  // would leave the witness without a source.
  for (const Case& c : {Case{1, -1.f}, Case{1, 0.3f}, Case{2, 0.f}, Case{2, -0.6f}, Case{2, 1.f}}) {
    VoiceParams params;
    params.pan = c.pan;
    params.pitch = 1.7f;
    params.gain = 0.4f;
    params.loop = true;
    const VoiceId voice = backend->Start(ToneClip(0.3, c.channels, 22050), params, 0.1);
    EXPECT_TRUE(backend->IsAlive(voice));
    params.pan = -c.pan;
    backend->Update(voice, params);
  }
  // A voice without a loop, longer than the looping clips, ends only after they have wrapped.
  const VoiceId witness = backend->Start(ToneClip(0.4), VoiceParams{}, 0.0);
  ASSERT_NE(witness, 0u);
  EXPECT_TRUE(WaitUntil([&] { return !backend->IsAlive(witness); }));
  EXPECT_EQ(backend->aliveVoiceCount(), 5) << "looping voices keep going";
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(OpenAL, SourcesPlayThroughTheSystem) {
  Engine engine;
  // The move leaves the fixture's pointer null, so from here on the backend is reached through
  // `audio`.
  AudioSystem audio(std::move(backend));
  engine.AddSystem(&audio);
  auto* source = GameObject::Create("s")->AddComponent<AudioSource>();
  source->SetClip(ToneClip(0.2));
  source->Play();
  engine.Frame(1 / 60.f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(WaitUntil([&] {
    // Each poll runs a frame, which gives the audio system the chance to notice that the voice has
    // ended.
    engine.Frame(1 / 60.f);
    return !source->isPlaying();
  }));
  EXPECT_EQ(audio.backend().aliveVoiceCount(), 0);
}
