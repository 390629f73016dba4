/*
 * Keeps track of the current audio system and passes listener changes on to the sources. A new
 * system becomes current and remembers the one before it, which becomes current again when the new
 * one is destroyed. EndOfFrame moves the backend on, and that is when ended voices are released.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace holm {

namespace {
AudioSystem* g_current = nullptr;
uint64_t g_nextSerial = 1;
}  // namespace

AudioSystem::AudioSystem() : AudioSystem(OpenDefaultBackend()) {}

// A null backend is replaced by the silent one, so backend() has something to dereference. Serials
// come from a rising counter, so two systems do not share one.
AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()), _serial(g_nextSerial++) {
  _previous = g_current;
  g_current = this;
}

AudioSystem::~AudioSystem() {
  // Destroying a system that is not current leaves the newer one in place.
  if (g_current == this) g_current = _previous;
}

AudioSystem* AudioSystem::Current() { return g_current; }

std::unique_ptr<IAudioBackend> AudioSystem::OpenDefaultBackend() {
  std::string error;
  if (auto device = OpenALBackend::Open(error)) {
    Log::Info("Audio: playing on {}", device->deviceName());
    return device;
  }
  Log::Warn("Audio: {}; running without sound", error);
  return std::make_unique<NullAudioBackend>();
}

void AudioSystem::EndOfFrame() { _backend->Advance(Time::unscaledDeltaTime()); }

void AudioSystem::SetListenerVolume(float volume) {
  if (!std::isfinite(volume)) return;
  volume = std::clamp(volume, 0.f, 1.f);
  // An unchanged value returns early, sparing the walk over the sources.
  if (volume == _listenerVolume) return;
  _listenerVolume = volume;
  ReapplyAllSources();
}

void AudioSystem::SetListenerPaused(bool paused) {
  if (paused == _listenerPaused) return;
  _listenerPaused = paused;
  ReapplyAllSources();
}

void AudioSystem::ReapplyAllSources() {
  // Only enabled sources hold voices (disabling one stops it), so the live set is enough.
  for (AudioSource* source : World::Current().FindObjectsOfType<AudioSource>()) source->ApplyToVoices();
}

}  // namespace holm
