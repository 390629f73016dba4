#pragma once
// Owns the audio backend and moves it on once per frame with the real frame time, so sounds keep
// playing while the game's time scale is 0 (music under a pause menu). Also holds the listener-wide
// volume and pause that AudioListener exposes.
#include <cstdint>
#include <memory>

#include "engine/app/EngineSystem.h"
#include "engine/audio/IAudioBackend.h"

namespace holm {

class AudioSystem : public EngineSystem {
 public:
  // Opens the sound device; with none, plays into the null backend (one log line).
  AudioSystem();
  explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The most recently made system that still exists, or null.
  static AudioSystem* Current();
  // OpenAL on the default device, else the null backend with one log line.
  static std::unique_ptr<IAudioBackend> OpenDefaultBackend();

  IAudioBackend& backend() { return *_backend; }
  // Distinguishes systems, so a source never hands its voice ids to another system's backend.
  uint64_t serial() const { return _serial; }

  void EndOfFrame() override;

  float listenerVolume() const { return _listenerVolume; }
  void SetListenerVolume(float volume);
  bool listenerPaused() const { return _listenerPaused; }
  void SetListenerPaused(bool paused);

 private:
  void ReapplyAllSources();

  std::unique_ptr<IAudioBackend> _backend;
  AudioSystem* _previous = nullptr;
  uint64_t _serial;
  float _listenerVolume = 1;
  bool _listenerPaused = false;
};

}  // namespace holm
