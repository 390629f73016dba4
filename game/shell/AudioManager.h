#pragma once
// The game's music and sound effects: one music track at a time and a pool of twelve effect
// sources, every clip loaded by path and cached. Music and effects have volumes of their own.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenHandle.h"
#include "game/data/MonoSingleton.h"
#include "game/shell/ClipInfo.h"

namespace holm {

class AudioManager : public MonoSingleton<AudioManager> {
 public:
  static constexpr int _MaxSfxCount = 12;
  // Pans at or beyond the first are quieter towards the side; the second is the pan limit.
  static constexpr float _MinSfxRange = 4.f;
  static constexpr float _MaxSfxRange = 12.f;
  static constexpr float kBgmVolumeScale = 0.8f;
  static constexpr float kSfxVolumeScale = 0.9f;
  static constexpr float kFadeDuration = 1.2f;
  // Effects asked for with a shorter delay play at once.
  static constexpr float kMinQueuedDelay = 0.1f;

  // Takes the one listener, makes "_BGM" with the music source and "_SFX" with the effect pool.
  void Initialize() override;
  // Plays queued effects whose delay has passed.
  void Update() override;

  float VolumeBGM() const { return _volumeBGM; }
  float VolumeSFX() const { return _volumeSFX; }
  float Pitch() const { return _pitch; }
  // Applies to the music at once.
  void SetVolumeBGM(float bgm);
  // Effects already playing keep their volume.
  void SetVolumeSFX(float sfx);
  void SetPitch(float pitch);

  // Nothing when `clipPath` is the music asked for last.
  void PlayBGM(const std::string& clipPath, bool isFade);
  void StopBGM(bool isFade);
  bool IsPlayingBGM() const { return !_currentBGM.empty(); }
  void PauseBGM();
  void UnPauseBGM();

  // `pan` runs from -12 (left) to 12 (right); a delay of 0.1 s or more queues the effect.
  void PlaySFX(const std::string& clipPath, float delay = 0, float pan = 0, bool loop = false);
  // An empty path stops every effect.
  void StopSFX(const std::string& clipPath);
  void StopSFXAll();
  bool IsPlayingSFX(const std::string& clipPath) const;
  // The pool source playing that clip, or null.
  AudioSource* GetSFX(const std::string& clipPath) const;

  // The clip at `clipPath` (also found with surrounding white space removed), or null; cached.
  std::shared_ptr<AudioClip> LoadClip(const std::string& clipPath);
  // Empties the effect pool, the cache and the queue.
  void Cleanse();

  AudioSource* bgmSource() const { return _bgmAudioSource.Get(); }
  AudioSource* sfxSource(int index) const;
  const std::vector<ClipInfo>& reservedSfxClips() const { return _reservedSfxClips; }

 private:
  std::shared_ptr<AudioClip> CachedClip(const std::string& clipPath) const;
  void PlayOnPool(const std::shared_ptr<AudioClip>& clip, float volume, float pan, bool loop);
  void StartBGMVolume(bool isFade);
  // Tweens the music volume; a fade-out stops the music when it ends quiet.
  void FadeBGM(float target, bool fadeOut);
  bool FadingOut() const { return _bgmFadingOut && _bgmFade.IsActive(); }
  void TakeListener();

  float _volumeBGM = 1;
  float _volumeSFX = 1;
  float _pitch = 1;
  Handle<AudioListener> _audioListener;
  Handle<GameObject> _bgmContainer;
  Handle<GameObject> _sfxContainer;
  Handle<AudioSource> _bgmAudioSource;
  std::vector<Handle<AudioSource>> _sfxAudioSource;
  std::string _currentBGM;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> _cachedClips;
  std::vector<ClipInfo> _reservedSfxClips;
  TweenHandle _bgmFade;
  bool _bgmFadingOut = false;
};

}  // namespace holm
