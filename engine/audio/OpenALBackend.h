#pragma once
// Sound on the default device through OpenAL Soft. A fixed pool of AL sources is made at start; a
// voice takes one on Start and gives it back on Stop or when its clip ends. Clips are uploaded to
// AL buffers on first use and the buffers are dropped once their clip is gone.
//
// Pan: a mono voice is placed relative to the listener at (pan, 0, -sqrt(1 - pan²)), on the unit
// circle in front, without distance attenuation. A stereo voice plays unspatialised (its own stereo
// image) at pan 0; at any other pan it is spatialised with AL_SOFT_source_spatialize, which downmixes
// it to mono at the same position. Without that extension stereo voices ignore pan.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace holm {

class OpenALBackend : public IAudioBackend {
 public:
  // Opens the default device; null with the reason in `error` when it cannot.
  static std::unique_ptr<OpenALBackend> Open(std::string& error, int voiceLimit = kDefaultVoiceLimit);
  ~OpenALBackend() override;

  const char* name() const override { return "OpenAL"; }
  VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, double offset) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  bool IsAlive(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void Seek(VoiceId voice, double seconds) override;
  void Advance(double unscaledDeltaTime) override;
  int voiceLimit() const override { return static_cast<int>(_allSources.size()); }
  int aliveVoiceCount() const override;

  const std::string& deviceName() const { return _deviceName; }

 private:
  struct Device;
  struct Voice {
    unsigned source = 0;
    std::shared_ptr<const AudioClip> clip;
  };
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    unsigned buffer = 0;
  };

  explicit OpenALBackend(std::unique_ptr<Device> device);
  bool MakeSources(int count);
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
  void Apply(const Voice& voice, const VoiceParams& params);
  void Release(VoiceId voice);
  void DropUnusedBuffers();

  std::unique_ptr<Device> _device;
  std::string _deviceName;
  bool _canSpatialize = false;
  std::vector<unsigned> _allSources;
  std::vector<unsigned> _freeSources;
  std::unordered_map<VoiceId, Voice> _voices;
  std::unordered_map<const AudioClip*, Buffer> _buffers;
  VoiceId _nextId = 1;
};

}  // namespace holm
