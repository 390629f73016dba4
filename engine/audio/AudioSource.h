#pragma once
// Plays a clip on a voice of the current AudioSystem: volume, stereo pan, pitch, loop, mute, pause.
// The voice is taken on Play and given back on Stop, at the clip's end, or when the source is
// disabled or destroyed. Sources are 2-D: the object's position does not matter.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

// A clip in a template is its resource path: "clip": "Sounds/Car/Engine". A missing clip leaves the
// source silent (the loader has logged it).
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
  static bool Read(const nlohmann::json& j, std::shared_ptr<AudioClip>& out, const FieldContext& ctx);
  static void Copy(const std::shared_ptr<AudioClip>& src, std::shared_ptr<AudioClip>& dst, const CloneMap&) {
    dst = src;
  }
};

class AudioSource : public Behaviour {
 public:
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 4.f;

  static void Describe(ComponentTypeBuilder<AudioSource>& type);

  const std::shared_ptr<AudioClip>& clip() const { return _clip; }
  // A different clip stops what is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return _volume; }
  void SetVolume(float volume);  // clamped to 0..1
  float pan() const { return _pan; }
  void SetPan(float pan);  // clamped to -1 (left) .. 1 (right)
  float pitch() const { return _pitch; }
  void SetPitch(float pitch);  // clamped to kMinPitch..kMaxPitch; not affected by the time scale
  bool loop() const { return _loop; }
  void SetLoop(bool loop);
  bool mute() const { return _mute; }
  void SetMute(bool mute);
  // Plays the clip whenever the source becomes enabled.
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }
  bool ignoreListenerVolume() const { return _ignoreListenerVolume; }
  void SetIgnoreListenerVolume(bool ignore);
  bool ignoreListenerPause() const { return _ignoreListenerPause; }
  void SetIgnoreListenerPause(bool ignore);

  // From the start, or from the time set while stopped. Restarts a playing or paused clip.
  void Play();
  // Stops the clip and every one-shot; the time goes back to 0.
  void Stop();
  // Pause keeps the position (the clip and the one-shots); UnPause goes on from it.
  void Pause();
  void UnPause();
  // `clip` once, on a voice of its own, alongside whatever the source plays; volume × `volumeScale`.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  // The clip is playing (not paused, not ended, not stopped). One-shots do not count.
  bool isPlaying() const;
  bool isPaused() const { return _paused && LiveVoice(_voice); }
  // Seconds into the clip.
  float time() const;
  // Seeks a playing or paused clip; while stopped, sets where the next Play starts.
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Sends the current settings, with the listener's volume and pause, to the voices.
  void ApplyToVoices();

 private:
  struct OneShot {
    VoiceId voice = 0;
    float volumeScale = 1;
  };

  IAudioBackend* Backend() const;
  bool LiveVoice(VoiceId voice) const;
  VoiceParams MainParams() const;
  VoiceParams OneShotParams(float volumeScale) const;
  VoiceId StartVoice(std::shared_ptr<AudioClip> clip, const VoiceParams& params, double offset);
  void StopMain();
  void PruneOneShots();

  std::shared_ptr<AudioClip> _clip;
  float _volume = 1;
  float _pan = 0;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = true;
  bool _ignoreListenerVolume = false;
  bool _ignoreListenerPause = false;

  VoiceId _voice = 0;
  bool _paused = false;
  double _startTime = 0;
  std::vector<OneShot> _oneShots;
  // The system whose backend owns the voices above.
  uint64_t _systemSerial = 0;
};

}  // namespace holm
