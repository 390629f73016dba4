/*
 * Static front for the current AudioSystem, which holds the volume and pause; nothing is kept
 * here. Without a system the getters answer 1 and false, and the setters do nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace holm {

float AudioListener::volume() {
  const AudioSystem* system = AudioSystem::Current();
  return system ? system->listenerVolume() : 1.f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioSystem* system = AudioSystem::Current()) system->SetListenerVolume(volume);
}

bool AudioListener::pause() {
  const AudioSystem* system = AudioSystem::Current();
  return system && system->listenerPaused();
}

void AudioListener::SetPause(bool pause) {
  if (AudioSystem* system = AudioSystem::Current()) system->SetListenerPaused(pause);
}

}  // namespace holm
