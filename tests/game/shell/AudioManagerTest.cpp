/*
 * Plays short and long silent clips through the audio manager and checks its effect pool, its clip
 * cache, its queue of delayed effects and its music source. The fixture writes the clips into the
 * scratch asset root; the tests then run frames and look at the sources the manager exposes.
 * Effects share a fixed pool in which a finished source is reused, while music has a single source
 * whose volume comes from the setting and a running fade.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/shell/AudioManager.h"

using namespace holm;
using namespace holm::shelltest;

namespace {

constexpr const char* kClick = "Sounds/SFX/Click";
constexpr const char* kChime = "Sounds/SFX/Chime";
constexpr const char* kLobby = "Sounds/BGM/Lobby";
constexpr const char* kRace = "Sounds/BGM/Race";

class Audio : public ShellTest {
 protected:
  Audio() {
    // Effects last half a second, or 30 frames at 60 a second, so the 40 frames run below outlast
    // them; music of 10 s does not end within a test.
    WriteWav(assetsDir() / (std::string(kClick) + ".wav"), 0.5f);
    WriteWav(assetsDir() / (std::string(kChime) + ".wav"), 0.5f);
    WriteWav(assetsDir() / (std::string(kLobby) + ".wav"), 10.f);
    WriteWav(assetsDir() / (std::string(kRace) + ".wav"), 10.f);
    // The scene has a listener before the manager exists, which gives the manager one to replace.
    GameObject::Create("Camera")->AddComponent<AudioListener>();
    manager = AudioManager::Instance();
  }
  int PlayingEffects() const {
    int playing = 0;
    for (int i = 0; i < AudioManager::_MaxSfxCount; ++i) playing += manager->sfxSource(i)->isPlaying() ? 1 : 0;
    return playing;
  }
  AudioSource& music() const { return *manager->bgmSource(); }

  AudioManager* manager = nullptr;
};

TEST_F(Audio, TakesTheOneListenerAndMakesTheSources) {
  AudioManager* own = manager;
  engine.RunFrames(1);
  EXPECT_EQ(World::Current().FindObjectsOfType<AudioListener>().size(), 1u);
  EXPECT_NE(own->GetComponent<AudioListener>(), nullptr);
  ASSERT_NE(own->transform().Find("_BGM"), nullptr);
  ASSERT_NE(own->transform().Find("_SFX"), nullptr);
  for (int i = 0; i < AudioManager::_MaxSfxCount; ++i) {
    EXPECT_FALSE(own->sfxSource(i)->isPlaying());
    EXPECT_TRUE(own->sfxSource(i)->ignoreListenerVolume());
  }
  EXPECT_EQ(own->sfxSource(AudioManager::_MaxSfxCount), nullptr);
}

TEST_F(Audio, ThirteenthEffectInAFrameIsDropped) {
  // No frame runs between the calls, so no source has come free when the thirteenth arrives.
  for (int i = 0; i < 13; ++i) manager->PlaySFX(kClick);
  EXPECT_EQ(PlayingEffects(), 12);
  engine.RunFrames(40);  // the clicks end
  EXPECT_EQ(PlayingEffects(), 0);
  manager->PlaySFX(kClick);
  EXPECT_EQ(PlayingEffects(), 1);
}

TEST_F(Audio, AFreeSourceThatHoldsTheClipIsTakenFirst) {
  manager->PlaySFX(kClick);
  manager->PlaySFX(kChime);
  ASSERT_EQ(manager->sfxSource(1)->clip(), manager->LoadClip(kChime));
  engine.RunFrames(40);
  // Both sources are free by now. Source 0 comes first in the pool but holds the click, so the
  // chime goes back to source 1 and source 0 keeps its clip.
  manager->PlaySFX(kChime);
  EXPECT_TRUE(manager->sfxSource(1)->isPlaying());
  EXPECT_FALSE(manager->sfxSource(0)->isPlaying());
  EXPECT_EQ(manager->sfxSource(0)->clip(), manager->LoadClip(kClick));
  EXPECT_EQ(manager->GetSFX(kChime), manager->sfxSource(1));
}

TEST_F(Audio, PanSetsTheStereoPositionAndQuietensTheSides) {
  struct Case {
    float pan;
    bool plays;
    float volume;
    float stereo;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The stereo position is pan / 12, so 3.9 gives 0.325. Volume holds at 0.9 in the rows up to 4,
  // then falls to 0.1 at 11.9; at 12 to either side, or for NaN, nothing starts.
  const Case cases[] = {
      {0, true, 0.9f, 0},
      {3.9f, true, 0.9f, 0.325f},
      {-4, true, 0.9f, -1 / 3.f},
      {6, true, 0.87692f, 0.5f},
      {-8, true, 0.66925f, -2 / 3.f},
      {11.9f, true, 0.1f, 0.99167f},
      {12, false, 0, 0},
      {-12, false, 0, 0},
      {nan, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pan);
    // An effect left from the last case would be what GetSFX finds, even where this case must not
    // play.
    manager->StopSFXAll();
    manager->PlaySFX(kClick, 0, c.pan);
    AudioSource* source = manager->GetSFX(kClick);
    ASSERT_EQ(source != nullptr, c.plays);
    if (!source) continue;
    EXPECT_NEAR(source->volume(), c.volume, 1e-4f);
    EXPECT_NEAR(source->pan(), c.stereo, 1e-4f);
  }
}

TEST_F(Audio, EffectsSwitchedOffStartNothingButPlayingOnesGoOn) {
  manager->PlaySFX(kClick);
  manager->SetVolumeSFX(0);
  manager->PlaySFX(kChime);
  EXPECT_FALSE(manager->IsPlayingSFX(kChime));
  ASSERT_TRUE(manager->IsPlayingSFX(kClick));
  // A setting of 0 leaves the running click at 0.9; the chime started later at 0.5 gets 0.9 * 0.5
  // = 0.45.
  EXPECT_FLOAT_EQ(manager->GetSFX(kClick)->volume(), 0.9f);
  manager->SetVolumeSFX(0.5f);
  manager->PlaySFX(kChime);
  EXPECT_FLOAT_EQ(manager->GetSFX(kChime)->volume(), 0.45f);
}

TEST_F(Audio, StopsEffectsByPathOrAll) {
  manager->PlaySFX(kClick, 0, 0, true);
  manager->PlaySFX(kChime);
  manager->StopSFX(kClick);
  EXPECT_FALSE(manager->IsPlayingSFX(kClick));
  EXPECT_TRUE(manager->IsPlayingSFX(kChime));
  manager->PlaySFX(kClick, 0, 0, true);
  manager->StopSFX("");
  EXPECT_EQ(PlayingEffects(), 0);
  manager->PlaySFX(kClick, 0, 0, true);
  engine.RunFrames(60);  // longer than the clip: it loops
  EXPECT_TRUE(manager->IsPlayingSFX(kClick));
}

TEST_F(Audio, ClipPathsAreCheckedAndCached) {
  LogCapture log;
  const std::shared_ptr<AudioClip> clip = manager->LoadClip(kClick);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(manager->LoadClip(kClick), clip);
  // A trailing blank is reported but the clip is still found, and the lookup takes the path with
  // the blank, just as it was played.
  manager->PlaySFX(std::string(kChime) + " ");
  EXPECT_TRUE(manager->IsPlayingSFX(std::string(kChime) + " "));
  EXPECT_TRUE(log.Contains("AudioManager LoadClip() : check clip path Sounds/SFX/Chime "));
  EXPECT_EQ(manager->LoadClip("Sounds/SFX/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("AudioManager LoadClip() : clip cannot be found Sounds/SFX/Missing"));
  EXPECT_EQ(manager->LoadClip(""), nullptr);
  EXPECT_TRUE(log.Contains("AudioManager LoadClip() : clip path is null "));
}

TEST_F(Audio, DelayedEffectsPlayWhenTheirDelayHasPassed) {
  manager->PlaySFX(kClick, 0.05f);
  // A delay of 0.05 s is short enough to start at once; the 0.5 s one below is queued and leaves
  // the queue when it plays.
  EXPECT_TRUE(manager->IsPlayingSFX(kClick));
  Time::SetTimeScale(0);  // delays run on real time
  manager->PlaySFX(kChime, 0.5f);
  EXPECT_EQ(manager->reservedSfxClips().size(), 1u);
  RunSeconds(0.4f);
  EXPECT_FALSE(manager->IsPlayingSFX(kChime));
  RunSeconds(0.2f);
  EXPECT_TRUE(manager->IsPlayingSFX(kChime));
  EXPECT_TRUE(manager->reservedSfxClips().empty());
}

TEST_F(Audio, CleanseEmptiesThePoolTheCacheAndTheQueue) {
  manager->PlaySFX(kClick);
  manager->PlaySFX(kChime, 1.f);
  // Holding the old clip keeps its memory in use, so the clip loaded after Cleanse cannot get the
  // same address by chance.
  const std::shared_ptr<AudioClip> before = manager->LoadClip(kClick);
  manager->Cleanse();
  EXPECT_EQ(PlayingEffects(), 0);
  EXPECT_EQ(manager->sfxSource(0)->clip(), nullptr);
  EXPECT_TRUE(manager->reservedSfxClips().empty());
  EXPECT_NE(manager->LoadClip(kClick), before);
}

TEST_F(Audio, MusicPlaysLoopingAtFourFifthsOfItsVolume) {
  manager->PlayBGM(kLobby, false);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_TRUE(music().loop());
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
  EXPECT_TRUE(manager->IsPlayingBGM());
  manager->PlayBGM(kRace, false);
  EXPECT_EQ(music().clip(), manager->LoadClip(kRace));
  EXPECT_TRUE(music().isPlaying());
  manager->StopBGM(false);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FALSE(manager->IsPlayingBGM());
}

TEST_F(Audio, TheMusicAskedForLastIsNotRestartedEvenWhenPaused) {
  manager->PlayBGM(kLobby, false);
  manager->PauseBGM();
  manager->PlayBGM(kLobby, false);
  EXPECT_TRUE(music().isPaused());
  manager->UnPauseBGM();
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(Audio, MusicVolumeSettingAppliesAtOnce) {
  manager->PlayBGM(kLobby, false);
  manager->SetVolumeBGM(0);
  EXPECT_FLOAT_EQ(music().volume(), 0.f);
  EXPECT_TRUE(music().isPlaying());
  manager->SetVolumeBGM(1);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
}

TEST_F(Audio, MusicFadesInAndOutOnRealTime) {
  Time::SetTimeScale(0);
  manager->PlayBGM(kLobby, true);
  EXPECT_FLOAT_EQ(music().volume(), 0.f);
  RunSeconds(0.6f);
  EXPECT_GT(music().volume(), 0.1f);
  EXPECT_LT(music().volume(), 0.8f);
  RunSeconds(0.7f);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
  manager->StopBGM(true);
  // Once a fading stop is asked for, the manager reports no music, although the source plays on
  // until the fade ends.
  EXPECT_FALSE(manager->IsPlayingBGM());
  EXPECT_TRUE(music().isPlaying());
  RunSeconds(1.3f);
  EXPECT_FALSE(music().isPlaying());
}

// The music setting can change while a fade runs or after a silent start; the player must then hear
// what the setting says.
TEST_F(Audio, MusicFollowsTheSettingAcrossFades) {
  manager->SetVolumeBGM(0);
  manager->PlayBGM(kLobby, true);
  RunSeconds(1.3f);
  EXPECT_TRUE(music().isPlaying());
  manager->SetVolumeBGM(1);
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);

  manager->PlayBGM(kRace, true);
  RunSeconds(0.3f);
  // The fade toward 0.8 is 0.3 s old here; if it kept its first goal, it would bring the sound
  // back after the setting went to zero.
  manager->SetVolumeBGM(0);
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(music().volume(), 0.f);

  manager->SetVolumeBGM(1);
  manager->StopBGM(true);
  RunSeconds(0.3f);
  // This start comes 0.3 s into the fading stop. The wait then runs past the end of that fade,
  // which must neither stop the new music nor lower it.
  manager->PlayBGM(kRace, false);
  RunSeconds(1.3f);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().volume(), 0.8f);
}

}  // namespace
