#pragma once
// Plays into nothing, but keeps time: positions advance with the frame time times the pitch, so clip
// ends, loops and pauses behave as on a device. Used headless and when no device opens.
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace holm {

class NullAudioBackend : public IAudioBackend {
 public:
  explicit NullAudioBackend(int voiceLimit = kDefaultVoiceLimit);

  const char* name() const override { return "null"; }
  VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, double offset) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  bool IsAlive(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void Seek(VoiceId voice, double seconds) override;
  void Advance(double unscaledDeltaTime) override;
  int voiceLimit() const override { return _voiceLimit; }
  int aliveVoiceCount() const override { return static_cast<int>(_voices.size()); }

  // What the voice was last told; null when it is not alive. Lets tests see gains and pans.
  const VoiceParams* Params(VoiceId voice) const;
  // The live voices, oldest first.
  std::vector<VoiceId> voices() const;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceParams params;
    double position = 0;
    double length = 0;
  };

  int _voiceLimit;
  VoiceId _nextId = 1;
  std::unordered_map<VoiceId, Voice> _voices;
};

}  // namespace holm
