#pragma once
// A decoded sound, loaded by path ("Sounds/SFX/GU1") from an .ogg or a .wav file.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/PcmData.h"

namespace holm {

class ResourceStore;

class AudioClip {
 public:
  AudioClip(std::string name, PcmData pcm);

  const std::string& name() const { return _name; }
  int channels() const { return _pcm.channels; }
  int frequency() const { return _pcm.frequency; }
  // Sample frames (one sample per channel).
  long long frameCount() const { return _pcm.frameCount(); }
  // Seconds at pitch 1.
  float length() const { return _length; }
  // Interleaved 16-bit samples.
  const std::vector<int16_t>& samples() const { return _pcm.samples; }

  // A clip from file bytes; `extension` (".ogg" or ".wav") picks the decoder. Null with one log line
  // when the bytes do not decode.
  static std::shared_ptr<AudioClip> Decode(const std::string& name, const std::string& extension,
                                           std::span<const uint8_t> bytes);
  // The store's loader: tries `path`.ogg, then `path`.wav. Null with one log line when missing or broken.
  static std::shared_ptr<AudioClip> FromStore(ResourceStore& store, const std::string& path);
  static void InstallLoader(ResourceStore& store);

 private:
  std::string _name;
  PcmData _pcm;
  float _length = 0;
};

}  // namespace holm
