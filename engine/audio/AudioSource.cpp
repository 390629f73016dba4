/*
 * Drives one main voice for the clip and a list of one-shot voices on the current system's
 * backend. Setters such as volume and pitch store a value and send freshly built parameters to the
 * live voices. Play and PlayOneShot go through StartVoice, which also notes the serial of the
 * system that issued the ids. Voices can end by themselves, so ids are checked with LiveVoice
 * before they are used.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"

namespace holm {

// Null clears the clip. A string counts as read whatever the load returns, so a missing clip does
// not fail the field; only another JSON type does.
bool FieldCodec<std::shared_ptr<AudioClip>>::Read(const nlohmann::json& j, std::shared_ptr<AudioClip>& out,
                                                  const FieldContext&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  out = ResourceStore::Get().Load<AudioClip>(j.get<std::string>());
  return true;
}

void AudioSource::Describe(ComponentTypeBuilder<AudioSource>& type) {
  type.Property<std::shared_ptr<AudioClip>>("clip", &AudioSource::clip, &AudioSource::SetClip)
      .Property<float>("volume", &AudioSource::volume, &AudioSource::SetVolume)
      .Property<float>("pan", &AudioSource::pan, &AudioSource::SetPan)
      .Property<float>("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
      .Property<bool>("loop", &AudioSource::loop, &AudioSource::SetLoop)
      .Property<bool>("mute", &AudioSource::mute, &AudioSource::SetMute)
      .Property<bool>("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake)
      .Property<bool>("ignoreListenerVolume", &AudioSource::ignoreListenerVolume, &AudioSource::SetIgnoreListenerVolume)
      .Property<bool>("ignoreListenerPause", &AudioSource::ignoreListenerPause, &AudioSource::SetIgnoreListenerPause);
}

// Null when the ids held here belong to another system, since the same number could name a
// different voice there. A source that has started nothing has serial 0, which matches no system
// because serials begin at 1.
IAudioBackend* AudioSource::Backend() const {
  AudioSystem* system = AudioSystem::Current();
  return system && system->serial() == _systemSerial ? &system->backend() : nullptr;
}

bool AudioSource::LiveVoice(VoiceId voice) const {
  IAudioBackend* backend = Backend();
  return voice != 0 && backend && backend->IsAlive(voice);
}

VoiceParams AudioSource::MainParams() const {
  const AudioSystem* system = AudioSystem::Current();
  const float listenerVolume = system && !_ignoreListenerVolume ? system->listenerVolume() : 1.f;
  const bool listenerPaused = system && system->listenerPaused() && !_ignoreListenerPause;
  VoiceParams params;
  params.gain = _mute ? 0.f : _volume * listenerVolume;
  params.pan = _pan;
  params.pitch = _pitch;
  params.loop = _loop;
  params.paused = _paused || listenerPaused;
  return params;
}

// Built on the main settings, so mute and the listener's volume and pause hold for one-shots too.
// The scale may exceed 1: gain 0.5 with scale 3 is clamped from 1.5 to 1. Looping is off, or the
// voice would never end by itself.
VoiceParams AudioSource::OneShotParams(float volumeScale) const {
  VoiceParams params = MainParams();
  params.gain = std::clamp(params.gain * volumeScale, 0.f, 1.f);
  params.loop = false;
  return params;
}

VoiceId AudioSource::StartVoice(std::shared_ptr<AudioClip> clip, const VoiceParams& params, double offset) {
  AudioSystem* system = AudioSystem::Current();
  if (!system) {
    Log::Once("audio-no-system", "AudioSource: there is no audio system, so nothing is heard");
    return 0;
  }
  if (system->serial() != _systemSerial) {
    // Voices of an earlier system are gone with it.
    _voice = 0;
    _oneShots.clear();
    _systemSerial = system->serial();
  }
  const VoiceId voice = system->backend().Start(std::move(clip), params, offset);
  if (!voice) Log::Once("audio-voices-busy", "AudioSource: every voice is busy; a sound on " + name() + " was dropped");
  return voice;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == _clip) return;
  // One-shots play on; only the main voice, the pause and the pending start time are tied to the
  // old clip.
  StopMain();
  _paused = false;
  _startTime = 0;
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // std::clamp would let NaN through, so a non-finite value is ignored and the old volume kept.
  if (!std::isfinite(volume)) return;
  _volume = std::clamp(volume, 0.f, 1.f);
  ApplyToVoices();
}

void AudioSource::SetPan(float pan) {
  if (!std::isfinite(pan)) return;
  _pan = std::clamp(pan, -1.f, 1.f);
  ApplyToVoices();
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) return;
  _pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  ApplyToVoices();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  ApplyToVoices();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplyToVoices();
}

void AudioSource::SetIgnoreListenerVolume(bool ignore) {
  _ignoreListenerVolume = ignore;
  ApplyToVoices();
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
  _ignoreListenerPause = ignore;
  ApplyToVoices();
}

void AudioSource::Play() {
  StopMain();
  _paused = false;
  // Used once: a later Play starts from 0 again unless SetTime is called while stopped.
  const double offset = _startTime;
  _startTime = 0;
  if (_clip) _voice = StartVoice(_clip, MainParams(), offset);
}

void AudioSource::StopMain() {
  if (LiveVoice(_voice)) Backend()->Stop(_voice);
  _voice = 0;
}

void AudioSource::Stop() {
  StopMain();
  for (const OneShot& shot : _oneShots)
    if (LiveVoice(shot.voice)) Backend()->Stop(shot.voice);
  _oneShots.clear();
  _paused = false;
  _startTime = 0;
}

void AudioSource::Pause() {
  if (_paused) return;
  _paused = true;
  ApplyToVoices();
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  ApplyToVoices();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !std::isfinite(volumeScale)) return;
  // Ended one-shots are dropped here, so the list does not grow with each sound played.
  PruneOneShots();
  // While the source is paused the new voice starts paused too, because its parameters come from
  // MainParams.
  const VoiceId voice = StartVoice(std::move(clip), OneShotParams(volumeScale), 0);
  if (voice) _oneShots.push_back({voice, volumeScale});
}

void AudioSource::PruneOneShots() {
  std::erase_if(_oneShots, [this](const OneShot& shot) { return !LiveVoice(shot.voice); });
}

bool AudioSource::isPlaying() const { return !_paused && LiveVoice(_voice); }

float AudioSource::time() const {
  return static_cast<float>(LiveVoice(_voice) ? Backend()->Position(_voice) : _startTime);
}

void AudioSource::SetTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  // Without a clip the length is 0, so the start time can only become 0.
  const double length = _clip ? _clip->length() : 0.0;
  const double at = std::clamp(static_cast<double>(seconds), 0.0, length);
  if (LiveVoice(_voice))
    Backend()->Seek(_voice, at);
  else
    _startTime = at;
}

void AudioSource::ApplyToVoices() {
  if (LiveVoice(_voice)) Backend()->Update(_voice, MainParams());
  // Pruning also empties the list when there is no matching backend, so the loop below never calls
  // through null.
  PruneOneShots();
  for (const OneShot& shot : _oneShots) Backend()->Update(shot.voice, OneShotParams(shot.volumeScale));
}

void AudioSource::OnEnable() {
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Works after the audio system is gone: LiveVoice then answers false and only the source's own
// fields are reset.
void AudioSource::OnDestroy() { Stop(); }

}  // namespace holm
