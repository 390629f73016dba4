/*
 * Tries sources, the listener and the audio system on a backend that makes no sound and moves its
 * voices on with the engine's frames, so positions can be checked without a device or real
 * waiting. The usual path is to start a source, run some frames, then read the source's state or
 * the parameters its voice got in the backend. The last two tests build their own Engine, since
 * they need a system that is absent or replaced.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestClips.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

using namespace holm;
using namespace holm::test;

namespace {

constexpr float kFrame = 1.f / 60.f;
// Kept small so that a test can use up the voices with a handful of sources.
constexpr int kVoiceLimit = 4;

class NullAudio : public ::testing::Test {
 protected:
  // Passing the backend in keeps the system from opening a device. The engine gets a plain
  // pointer, so audio must be alive whenever frames run.
  NullAudio() : audio(std::make_unique<NullAudioBackend>(kVoiceLimit)) { engine.AddSystem(&audio); }

  // The cast holds because the constructor put exactly this type in.
  NullAudioBackend& backend() { return static_cast<NullAudioBackend&>(audio.backend()); }

  AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, const std::string& name = "source") {
    auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
  }

  // Frames of 1/60 s covering `seconds`.
  void Run(double seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

  // The parameters of the only live voice.
  const VoiceParams& OnlyVoice() {
    EXPECT_EQ(backend().aliveVoiceCount(), 1);
    // A failed EXPECT does not leave the function, so with no voice the caller gets these
    // defaults; static, because a reference is returned.
    static const VoiceParams none;
    const std::vector<VoiceId> ids = backend().voices();
    return ids.empty() ? none : *backend().Params(ids.front());
  }

  Engine engine;
  AudioSystem audio;
};

}  // namespace

TEST_F(NullAudio, ClipEndsAfterItsLengthScaledByPitch) {
  struct Case {
    float pitch;
    double endsAfter;
  };
  // At pitch 2 the 1 s clip lasts 0.5 s: 0.45 s of frames bring it to 0.9, and the second run,
  // 0.075 s rounded to whole frames, takes it past the end.
  for (const Case& c : {Case{1.f, 1.0}, Case{2.f, 0.5}, Case{0.5f, 2.0}}) {
    AudioSource* source = MakeSource(ToneClip(1.0));
    source->SetPitch(c.pitch);
    source->Play();
    Run(0.9 * c.endsAfter);
    EXPECT_TRUE(source->isPlaying()) << c.pitch;
    // The tolerance is a little more than one frame of 1/60 s.
    EXPECT_NEAR(source->time(), 0.9, 0.02) << c.pitch;
    Run(0.15 * c.endsAfter);
    EXPECT_FALSE(source->isPlaying()) << c.pitch;
    // Running out rewinds the source, just as Stop does.
    EXPECT_FLOAT_EQ(source->time(), 0.f) << c.pitch;
    EXPECT_EQ(backend().aliveVoiceCount(), 0) << "an ended clip gives its voice back";
  }
}

TEST_F(NullAudio, LoopingClipWrapsAndNeverEnds) {
  AudioSource* source = MakeSource(ToneClip(1.0));
  source->SetLoop(true);
  source->Play();
  // 2.5 s make two full passes and half of a third, so the position reads 0.5.
  Run(2.5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5, 0.02);
  // Switching the loop off lets it run out at the end of the current pass.
  source->SetLoop(false);
  // From 0.5 another 0.6 s would reach 1.1, past the end of the pass.
  Run(0.6);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(NullAudio, PauseKeepsThePositionAndUnPauseGoesOn) {
  AudioSource* source = MakeSource(ToneClip(1.0));
  source->Play();
  Run(0.3);
  source->Pause();
  // The pause lasts as long as the clip, so a position that kept moving would have run out.
  Run(1.0);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  EXPECT_NEAR(source->time(), 0.3, 0.02);
  source->UnPause();
  Run(0.3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.6, 0.02);
  // 0.6 + 0.5 passes the end at 1.0, counting only the time spent playing.
  Run(0.5);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(NullAudio, TimeScaleZeroDoesNotHoldSoundsBack) {
  AudioSource* source = MakeSource(ToneClip(1.0));
  // The scale stops game time only; the voices must still advance by the full frame time. It is
  // global, so the test sets it back to 1 at the end.
  Time::SetTimeScale(0);
  source->Play();
  Run(0.5);
  EXPECT_NEAR(source->time(), 0.5, 0.02);
  Run(0.6);
  EXPECT_FALSE(source->isPlaying());
  Time::SetTimeScale(1);
}

TEST_F(NullAudio, TimeSeeksAndStopRewinds) {
  AudioSource* source = MakeSource(ToneClip(1.0));
  source->SetTime(0.4f);
  source->Play();
  EXPECT_NEAR(source->time(), 0.4, 1e-4) << "a time set while stopped is where Play starts";
  source->SetTime(0.8f);
  EXPECT_NEAR(source->time(), 0.8, 1e-4);
  // 0.8 + 0.25 is past the end, which shows that the seek moved the voice and not just the number
  // reported.
  Run(0.25);
  EXPECT_FALSE(source->isPlaying());
  // Playing for 0.2 s first gives Stop a position to rewind.
  source->Play();
  Run(0.2);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.f);
  source->Play();
  EXPECT_NEAR(source->time(), 0.0, 1e-4);
  // A time before the start is taken as 0.
  source->SetTime(-3.f);
  EXPECT_NEAR(source->time(), 0.0, 1e-4);
}

TEST_F(NullAudio, VolumeMuteAndListenerVolumeMakeTheVoiceGain) {
  struct Case {
    float volume;
    bool mute;
    float listener;
    bool ignoreListener;
    float gain;
  };
  // The gain is the volume clamped to 0..1, times the listener's volume unless the source ignores
  // it, and 0 when muted: 0.5 * 0.5 gives 0.25, a volume of 3 gives 1.
  const Case cases[] = {{0.5f, false, 1.f, false, 0.5f}, {0.5f, false, 0.5f, false, 0.25f},
                        {0.5f, false, 0.5f, true, 0.5f}, {0.8f, true, 1.f, false, 0.f},
                        {3.f, false, 1.f, false, 1.f},   {-1.f, false, 1.f, false, 0.f}};
  for (const Case& c : cases) {
    // The listener's volume is shared by all sources and would carry over from the row before.
    AudioListener::SetVolume(1);
    AudioSource* source = MakeSource(ToneClip(1.0));
    source->SetLoop(true);
    source->Play();
    // Changes reach a voice that is already playing.
    source->SetVolume(c.volume);
    source->SetMute(c.mute);
    source->SetIgnoreListenerVolume(c.ignoreListener);
    AudioListener::SetVolume(c.listener);
    EXPECT_FLOAT_EQ(OnlyVoice().gain, c.gain) << c.volume << " " << c.mute << " " << c.listener;
    // The voice must be gone before the next row, as OnlyVoice expects exactly one.
    DestroyImmediate(&source->gameObject());
  }
}

TEST_F(NullAudio, PanAndPitchAreClampedAndBadValuesIgnored) {
  AudioSource* source = MakeSource(ToneClip(1.0));
  source->Play();
  source->SetPan(-0.25f);
  source->SetPitch(1.5f);
  EXPECT_FLOAT_EQ(OnlyVoice().pan, -0.25f);
  EXPECT_FLOAT_EQ(OnlyVoice().pitch, 1.5f);
  // Values that are not finite are dropped and the last good ones stay: pan -0.25, pitch 1.5, and
  // the volume of 1 it started with.
  source->SetPan(NAN);
  source->SetPitch(INFINITY);
  source->SetVolume(NAN);
  EXPECT_FLOAT_EQ(OnlyVoice().pan, -0.25f);
  EXPECT_FLOAT_EQ(OnlyVoice().pitch, 1.5f);
  EXPECT_FLOAT_EQ(OnlyVoice().gain, 1.f);
  // Finite values out of range are clamped instead, and a pitch of 0 becomes the smallest pitch,
  // so the clip keeps moving.
  source->SetPan(7);
  source->SetPitch(100);
  EXPECT_FLOAT_EQ(OnlyVoice().pan, 1.f);
  EXPECT_FLOAT_EQ(OnlyVoice().pitch, AudioSource::kMaxPitch);
  source->SetPitch(0);
  EXPECT_FLOAT_EQ(OnlyVoice().pitch, AudioSource::kMinPitch);
}

TEST_F(NullAudio, ListenerPauseHoldsEverySourceThatDoesNotIgnoreIt) {
  AudioSource* music = MakeSource(ToneClip(2.0), "music");
  AudioSource* effect = MakeSource(ToneClip(2.0), "effect");
  music->SetIgnoreListenerPause(true);
  music->Play();
  effect->Play();
  Run(0.2);
  // From here only the music moves: 0.2 + 0.5 gives 0.7, while the effect stays at 0.2.
  AudioListener::SetPause(true);
  AudioSource* late = MakeSource(ToneClip(2.0), "late");
  late->Play();
  Run(0.5);
  EXPECT_NEAR(music->time(), 0.7, 0.02);
  EXPECT_NEAR(effect->time(), 0.2, 0.02);
  EXPECT_NEAR(late->time(), 0.0, 0.02) << "a sound started under a listener pause waits too";
  EXPECT_TRUE(effect->isPlaying()) << "the listener's pause is not the source's own";
  AudioListener::SetPause(false);
  Run(0.3);
  // The effect goes on from where it was held, 0.2 + 0.3, and the late sound starts from 0.
  EXPECT_NEAR(effect->time(), 0.5, 0.02);
  EXPECT_NEAR(late->time(), 0.3, 0.02);
}

TEST_F(NullAudio, VoicesRunOutAndComeBack) {
  std::vector<AudioSource*> sources;
  // The <= makes one source more than there are voices, so the last one must go without.
  for (int i = 0; i <= kVoiceLimit; ++i) sources.push_back(MakeSource(ToneClip(0.5)));
  LogCapture log;
  for (AudioSource* s : sources) s->Play();
  EXPECT_FALSE(sources.back()->isPlaying());
  EXPECT_TRUE(log.Contains("every voice is busy"));
  // Stop frees the voice at once; no frame has to run before another source can take it.
  sources.front()->Stop();
  sources.back()->Play();
  EXPECT_TRUE(sources.back()->isPlaying());
  Run(0.6);
  EXPECT_EQ(backend().aliveVoiceCount(), 0);
  // All voices have ended by now, so the first four sources get one again and the fifth does not.
  for (AudioSource* s : sources) s->Play();
  EXPECT_EQ(backend().aliveVoiceCount(), kVoiceLimit);
}

TEST_F(NullAudio, DeactivationStopsAndActivationPlaysOnAwake) {
  for (bool playOnAwake : {true, false}) {
    AudioSource* source = MakeSource(ToneClip(1.0));
    source->SetPlayOnAwake(playOnAwake);
    source->Play();
    Run(0.4);
    // Deactivation gives up both the voice and the position.
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend().aliveVoiceCount(), 0);
    source->gameObject().SetActive(true);
    // Only a source that plays on awake starts again, and from 0, not from the 0.4 it had reached.
    EXPECT_EQ(source->isPlaying(), playOnAwake);
    EXPECT_NEAR(source->time(), 0.0, 1e-4);
    DestroyImmediate(&source->gameObject());
  }
}

TEST_F(NullAudio, DestroyedSourceGivesItsVoicesBack) {
  AudioSource* source = MakeSource(ToneClip(1.0));
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(ToneClip(1.0));
  // The looping clip and the one-shot each hold a voice of their own.
  EXPECT_EQ(backend().aliveVoiceCount(), 2);
  Destroy(source->gameObject());
  // Destroy takes effect during a frame, so the voices can only be counted after one has run.
  engine.Frame(kFrame);
  EXPECT_EQ(backend().aliveVoiceCount(), 0);
}

TEST_F(NullAudio, OneShotsPlayBesideTheClip) {
  AudioSource* source = MakeSource(ToneClip(1.0));
  source->SetVolume(0.8f);
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(ToneClip(0.2), 0.5f);
  EXPECT_EQ(backend().aliveVoiceCount(), 2);
  std::vector<float> gains;
  for (VoiceId id : backend().voices()) gains.push_back(backend().Params(id)->gain);
  // The one-shot's gain is its own 0.5 times the source's 0.8. The comparison counts on the voices
  // being listed in the order they started.
  EXPECT_EQ(gains, (std::vector<float>{0.8f, 0.4f}));
  // 0.3 s outlasts the 0.2 s one-shot, while the looping clip keeps its voice.
  Run(0.3);
  EXPECT_EQ(backend().aliveVoiceCount(), 1);
  EXPECT_TRUE(source->isPlaying());
  source->PlayOneShot(ToneClip(0.2));
  // Stop ends the running one-shot together with the clip.
  source->Stop();
  EXPECT_EQ(backend().aliveVoiceCount(), 0);
}

TEST_F(NullAudio, ChangingTheClipStopsTheOldOne) {
  AudioSource* source = MakeSource(ToneClip(1.0));
  source->Play();
  Run(0.2);
  source->SetClip(ToneClip(1.0));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(backend().aliveVoiceCount(), 0);
  // Without a clip, Play has nothing to start and leaves the source stopped.
  source->SetClip(nullptr);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioWithoutSystem, SourcesStaySilentWithOneLogLine) {
  // What was logged once is remembered for the whole process, so an earlier test could otherwise
  // swallow the line expected here.
  Log::ResetOnce();
  Engine engine;
  LogCapture log;
  auto* source = GameObject::Create("s")->AddComponent<AudioSource>();
  source->SetClip(ToneClip(1.0));
  source->Play();
  // The second Play must not log the line again.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(log.Count("no audio system"), 1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
}

TEST(AudioWithoutSystem, VoicesOfAGoneSystemAreForgotten) {
  Engine engine;
  auto* source = GameObject::Create("s")->AddComponent<AudioSource>();
  source->SetClip(ToneClip(1.0));
  {
    // The inner block destroys this system while the source still remembers the voice it got
    // there.
    AudioSystem first(std::make_unique<NullAudioBackend>());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
  }
  EXPECT_FALSE(source->isPlaying());
  AudioSystem second(std::make_unique<NullAudioBackend>());
  // Voice ids start over in the new backend; the old id must not reach the new voice.
  auto* other = GameObject::Create("o")->AddComponent<AudioSource>();
  other->SetClip(ToneClip(1.0));
  other->Play();
  EXPECT_FALSE(source->isPlaying());
  // Stop with the stale id must leave the other source's voice alone.
  source->Stop();
  EXPECT_TRUE(other->isPlaying());
}
