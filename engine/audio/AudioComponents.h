#pragma once
// Registers the audio module's component types (AudioSource, AudioListener) and the audio clip
// loader of the shared resource store.

namespace holm {

void RegisterAudioComponents();

}  // namespace holm
