/*
 * Ties the audio types to the engine's shared registries; run it before templates name these
 * components or clips are loaded from the shared store.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

void RegisterAudioComponents() {
  ComponentRegistry::Get().Add<AudioSource>("AudioSource");
  ComponentRegistry::Get().Add<AudioListener>("AudioListener");
  AudioClip::InstallLoader(ResourceStore::Get());
}

}  // namespace holm
