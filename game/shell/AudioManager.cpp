/*
 * Plays one looping music track on its own source and short effects on a fixed pool, with both
 * kinds of clip coming from one cache keyed by path. Initialize must run first, as it installs the
 * clip loader and makes the sources. PlayBGM and StopBGM share a single fade tween, so a new fade
 * replaces the one before it. PlaySFX settles volume and pan at once, then plays the effect or
 * queues it for Update. Playing effects are found by comparing clip pointers, which works because
 * the cache hands out the same object for the same path.
 */
#include "game/shell/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace holm {

namespace {

const std::vector<std::string> kClipExtensions{".ogg", ".wav"};

std::string Trimmed(const std::string& text) {
  const char* space = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool Exists(const std::string& path) { return ResourceStore::Get().Resolve(path, kClipExtensions).has_value(); }

std::shared_ptr<AudioClip> LoadUncached(const std::string& path) {
  return ResourceStore::Get().LoadUncached<AudioClip>(path);
}

// Effects towards the side are quieter, down to a tenth at the pan limit.
float PannedVolume(float volume, float pan, float p) {
  if (std::abs(pan) < AudioManager::_MinSfxRange) return volume;
  // The factor stays at 1 until p is about 0.48, then falls. With volume 0.9, a pan of 6 gives p
  // 0.5, factor 0.971 and a result of about 0.88; near the limit the factor reaches 0 and 0.1
  // remains.
  const float factor = std::clamp(-1.335f * p * p + 1.3049f, 0.f, 1.f);
  return 0.1f + (volume - 0.1f) * factor;
}

AudioSource* MakeSource(GameObject& container) {
  auto* source = container.AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetIgnoreListenerVolume(true);
  return source;
}

}  // namespace

void AudioManager::Initialize() {
  ResourceStore& store = ResourceStore::Get();
  if (!store.HasLoader<AudioClip>()) AudioClip::InstallLoader(store);
  TakeListener();
  _volumeBGM = _volumeSFX = _pitch = 1;
  GameObject* bgm = GameObject::Create("_BGM", &transform());
  GameObject* sfx = GameObject::Create("_SFX", &transform());
  _bgmContainer = bgm;
  _sfxContainer = sfx;
  _bgmAudioSource = MakeSource(*bgm);
  _sfxAudioSource.clear();
  for (int i = 0; i < _MaxSfxCount; ++i) _sfxAudioSource.emplace_back(MakeSource(*sfx));
  _cachedClips.clear();
  _reservedSfxClips.clear();
}

// Removes the listeners on all other objects, then reuses the one on this object or adds it, so
// that a single listener is left.
void AudioManager::TakeListener() {
  for (AudioListener* listener : World::Current().FindObjectsOfType<AudioListener>())
    if (&listener->gameObject() != &gameObject()) holm::Destroy(listener);
  auto* own = GetComponent<AudioListener>();
  _audioListener = own ? own : gameObject().AddComponent<AudioListener>();
}

void AudioManager::Update() {
  if (_reservedSfxClips.empty()) return;
  std::vector<ClipInfo> due;
  // Unscaled time keeps the queue running while the game is paused. A delay of 0.5 s with frames
  // of 0.2 s plays on the third frame.
  for (ClipInfo& info : _reservedSfxClips) info.delay -= Time::unscaledDeltaTime();
  const auto ready = [](const ClipInfo& info) { return info.delay <= 0; };
  // Due effects are copied out before they are erased, and played only once the queue is in its
  // final state.
  std::copy_if(_reservedSfxClips.begin(), _reservedSfxClips.end(), std::back_inserter(due), ready);
  std::erase_if(_reservedSfxClips, ready);
  for (const ClipInfo& info : due) PlayOnPool(info.clip, info.volume, info.pan, info.loop);
}

void AudioManager::SetVolumeBGM(float bgm) {
  if (bgm == _volumeBGM) return;
  _volumeBGM = bgm;
  // A fade-in would carry on to the old volume; a fade-out goes on to its stop.
  if (!FadingOut()) _bgmFade.Kill();
  // Source volume is the setting times 0.8, so 0.5 becomes 0.4. During a fade-out the tween's next
  // step overwrites this value.
  if (AudioSource* source = bgmSource()) source->SetVolume(bgm * kBgmVolumeScale);
}

void AudioManager::SetVolumeSFX(float sfx) { _volumeSFX = sfx; }

void AudioManager::SetPitch(float pitch) { _pitch = pitch; }

void AudioManager::PlayBGM(const std::string& clipPath, bool isFade) {
  if (clipPath == _currentBGM) return;
  Log::Info("AudioManager PlayBGM() : {} {}", clipPath, isFade ? "True" : "False");
  // Recorded before the clip loads, so repeated requests for a missing track return at the first
  // test instead of searching again.
  _currentBGM = clipPath;
  std::shared_ptr<AudioClip> clip = LoadClip(clipPath);
  AudioSource* source = bgmSource();
  if (!clip || !source) return;
  if (source->clip() == clip && source->isPlaying()) {
    if (!FadingOut()) return;
    // Asked for again while it fades out: it comes back instead of stopping.
    _bgmFade.Kill();
    StartBGMVolume(isFade);
    return;
  }
  // A source that already holds this clip but has stopped keeps it and is only started again.
  if (source->clip() != clip) {
    source->Stop();
    source->SetClip(clip);
    source->SetLoop(true);
  }
  source->Play();
  StartBGMVolume(isFade);
}

void AudioManager::StartBGMVolume(bool isFade) {
  AudioSource* source = bgmSource();
  const float volume = _volumeBGM * kBgmVolumeScale;
  if (!isFade) {
    _bgmFade.Kill();
    source->SetVolume(volume);
    return;
  }
  // Starts from silence even when the track was still partly audible in a fade-out.
  source->SetVolume(0);
  FadeBGM(volume, false);
}

void AudioManager::StopBGM(bool isFade) {
  AudioSource* source = bgmSource();
  if (!source || !source->clip() || !source->isPlaying()) return;
  // Forgetting the path at once lets PlayBGM accept the same track again while it is still fading
  // out.
  _currentBGM.clear();
  if (isFade) {
    FadeBGM(0, true);
  } else {
    _bgmFade.Kill();
    source->Stop();
  }
}

void AudioManager::FadeBGM(float target, bool fadeOut) {
  AudioSource* source = bgmSource();
  if (!source || !source->clip() || !source->isPlaying()) return;
  _bgmFade.Kill();
  // Means something only while the tween is active, which is why FadingOut tests both.
  _bgmFadingOut = fadeOut;
  // The tween may outlive the source, so its callbacks hold a handle and do nothing once the
  // source is gone.
  Handle<AudioSource> handle(source);
  const auto stopWhenQuiet = [handle, fadeOut] {
    // The volume test keeps the music playing if something has raised it again by the time the
    // fade ends.
    if (AudioSource* s = handle.Get(); s && fadeOut && s->volume() < 0.1f) s->Stop();
  };
  // Music fades on real time, like the sound itself, so a paused game does not hold a fade.
  _bgmFade = Tween::To<float>([handle] { return handle ? handle->volume() : 0.f; },
                              [handle](const float& v) {
                                if (AudioSource* s = handle.Get()) s->SetVolume(v);
                              },
                              target, kFadeDuration)
                 .SetTarget(source)
                 .SetUpdate(true)
                 .OnComplete(stopWhenQuiet);
  if (_bgmFade.IsActive()) return;
  // Without a tween player the fade ends at once.
  source->SetVolume(target);
  stopWhenQuiet();
}

void AudioManager::PauseBGM() {
  if (AudioSource* source = bgmSource()) source->Pause();
}

void AudioManager::UnPauseBGM() {
  if (AudioSource* source = bgmSource()) source->UnPause();
}

void AudioManager::PlaySFX(const std::string& clipPath, float delay, float pan, bool loop) {
  // Effects at a volume of 0.01 or less are skipped before any clip is loaded. The negated
  // comparison also rejects NaN, as does the pan test below.
  if (!(_volumeSFX > 0.01f)) return;
  if (pan != 0 && !(pan > -_MaxSfxRange && pan < _MaxSfxRange)) return;
  std::shared_ptr<AudioClip> clip = LoadClip(clipPath);
  if (!clip) return;
  // Scales the pan to the range -1 to 1 that the sources use, so 6 becomes 0.5. PannedVolume takes
  // both forms: the raw pan for its threshold, the scaled one for its curve.
  const float p = pan == 0 ? 0.f : pan / _MaxSfxRange;
  const float volume = PannedVolume(_volumeSFX * kSfxVolumeScale, pan, p);
  // A queued effect keeps the volume computed here, so a later SetVolumeSFX does not change it.
  if (delay >= kMinQueuedDelay)
    _reservedSfxClips.push_back({delay, std::move(clip), volume, p, loop});
  else
    PlayOnPool(clip, volume, p, loop);
}

// Prefers an idle source that already holds the clip, then takes the first idle one and gives it
// the clip. A playing source is never interrupted.
void AudioManager::PlayOnPool(const std::shared_ptr<AudioClip>& clip, float volume, float pan, bool loop) {
  AudioSource* chosen = nullptr;
  for (const Handle<AudioSource>& handle : _sfxAudioSource)
    if (AudioSource* s = handle.Get(); s && !s->isPlaying() && s->clip() == clip) {
      chosen = s;
      break;
    }
  if (!chosen)
    for (const Handle<AudioSource>& handle : _sfxAudioSource)
      if (AudioSource* s = handle.Get(); s && !s->isPlaying()) {
        chosen = s;
        chosen->SetClip(clip);
        break;
      }
  // All twelve are playing: the effect is dropped.
  if (!chosen) return;
  // Set on every play, because a reused source still carries the pan, volume and loop of its
  // previous effect.
  chosen->SetPan(pan);
  chosen->SetVolume(volume);
  chosen->SetLoop(loop);
  chosen->Play();
}

void AudioManager::StopSFX(const std::string& clipPath) {
  if (clipPath.empty()) return StopSFXAll();
  // Looks only in the cache: a clip that was never loaded cannot be playing, so there is no reason
  // to load it here. Effects still waiting in the queue are not affected.
  const std::shared_ptr<AudioClip> clip = CachedClip(clipPath);
  if (!clip) return;
  for (const Handle<AudioSource>& handle : _sfxAudioSource)
    if (AudioSource* s = handle.Get(); s && s->isPlaying() && s->clip() == clip) s->Stop();
}

void AudioManager::StopSFXAll() {
  for (const Handle<AudioSource>& handle : _sfxAudioSource)
    if (AudioSource* s = handle.Get(); s && s->isPlaying()) s->Stop();
}

bool AudioManager::IsPlayingSFX(const std::string& clipPath) const { return GetSFX(clipPath) != nullptr; }

// With several copies playing, the first in pool order is returned.
AudioSource* AudioManager::GetSFX(const std::string& clipPath) const {
  const std::shared_ptr<AudioClip> clip = CachedClip(clipPath);
  if (!clip) return nullptr;
  for (const Handle<AudioSource>& handle : _sfxAudioSource)
    if (AudioSource* s = handle.Get(); s && s->isPlaying() && s->clip() == clip) return s;
  return nullptr;
}

AudioSource* AudioManager::sfxSource(int index) const {
  // Null for an index outside the pool, and also when the source itself has been destroyed.
  return index >= 0 && index < static_cast<int>(_sfxAudioSource.size()) ? _sfxAudioSource[index].Get() : nullptr;
}

std::shared_ptr<AudioClip> AudioManager::CachedClip(const std::string& clipPath) const {
  const auto found = _cachedClips.find(clipPath);
  return found == _cachedClips.end() ? nullptr : found->second;
}

std::shared_ptr<AudioClip> AudioManager::LoadClip(const std::string& clipPath) {
  if (clipPath.empty()) {
    Log::Warn("AudioManager LoadClip() : clip path is null " + clipPath);
    return nullptr;
  }
  if (std::shared_ptr<AudioClip> cached = CachedClip(clipPath)) return cached;
  std::shared_ptr<AudioClip> clip;
  if (Exists(clipPath)) {
    clip = LoadUncached(clipPath);
  } else if (const std::string trimmed = Trimmed(clipPath); trimmed != clipPath && Exists(trimmed)) {
    Log::Warn("AudioManager LoadClip() : check clip path " + clipPath);
    // Reuses the clip cached under the trimmed path, so both spellings share one object and
    // pointer comparisons match either.
    clip = CachedClip(trimmed);
    if (!clip) clip = LoadUncached(trimmed);
  }
  if (!clip) {
    // Once per clip: a missing sound asked for every frame would flood the log.
    Log::Once("AudioManager.missing." + clipPath, "AudioManager LoadClip() : clip cannot be found " + clipPath);
    return nullptr;
  }
  // Stored under the path as given, so the same untrimmed spelling hits the cache next time
  // without another warning.
  _cachedClips[clipPath] = clip;
  return clip;
}

// Sources let go of their clips too, since a shared pointer left in one would keep the clip in
// memory after the cache is emptied. The music source is left alone.
void AudioManager::Cleanse() {
  for (const Handle<AudioSource>& handle : _sfxAudioSource)
    if (AudioSource* s = handle.Get()) {
      s->Stop();
      s->SetClip(nullptr);
    }
  _cachedClips.clear();
  _reservedSfxClips.clear();
}

}  // namespace holm
