/*
 * Makes clips from .ogg or .wav bytes. The loader finds the file, reads it and passes its
 * extension to Decode, which picks the decoder and yields a clip or null.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"

namespace holm {

AudioClip::AudioClip(std::string name, PcmData pcm) : _name(std::move(name)), _pcm(std::move(pcm)) {
  // Divided in double so a long clip's frame count keeps its precision: 66150 frames at 44100 Hz
  // give 1.5 s. A frequency of 0 gives length 0 instead of a division by zero.
  _length = _pcm.frequency > 0 ? static_cast<float>(static_cast<double>(frameCount()) / _pcm.frequency) : 0.f;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& name, const std::string& extension,
                                             std::span<const uint8_t> bytes) {
  std::string error = "unknown audio file kind " + extension;
  std::optional<PcmData> pcm;
  if (extension == ".ogg")
    pcm = VorbisDecoder::Decode(bytes, error);
  else if (extension == ".wav")
    pcm = WavDecoder::Decode(bytes, error);
  if (!pcm) {
    Log::Warn("The audio clip {} could not be decoded: {}", name + extension, error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(name, std::move(*pcm));
}

std::shared_ptr<AudioClip> AudioClip::FromStore(ResourceStore& store, const std::string& path) {
  const auto file = store.Resolve(path, {".ogg", ".wav"});
  if (!file) {
    Log::Warn("The audio clip could not be found: {}", path);
    return nullptr;
  }
  const std::string extension = file->extension().string();
  // Only the extension found above is asked for, so the bytes match the decoder that Decode will
  // choose.
  const auto bytes = store.ReadBytes(path, {extension});
  if (!bytes) return nullptr;
  return Decode(path, extension, *bytes);
}

void AudioClip::InstallLoader(ResourceStore& store) { store.SetLoader<AudioClip>(&AudioClip::FromStore); }

}  // namespace holm
