#pragma once
// Where sound goes: a device (OpenAL) or nowhere (null). The backend plays voices: one clip each,
// started by an AudioSource and released by the backend itself when a non-looping voice reaches its end.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace holm {

// Never reused within one backend; 0 is "no voice".
using VoiceId = uint64_t;

// What a source asks of its voice, already combined with the listener's volume and pause.
struct VoiceParams {
  float gain = 1;   // 0..1
  float pan = 0;    // -1 left .. 1 right
  float pitch = 1;  // playback speed, > 0
  bool loop = false;
  bool paused = false;

  bool operator==(const VoiceParams&) const = default;
};

class IAudioBackend {
 public:
  // Enough for the music, the effect pool and a car's sounds with room to spare.
  static constexpr int kDefaultVoiceLimit = 64;

  virtual ~IAudioBackend() = default;

  virtual const char* name() const = 0;
  // Starts `clip` at `offset` seconds. 0 when every voice is busy or the clip cannot be played.
  virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, double offset) = 0;
  virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // True from Start until Stop or the end of a non-looping clip (a paused voice stays alive).
  virtual bool IsAlive(VoiceId voice) const = 0;
  // Seconds into the clip; 0 for a voice that is not alive.
  virtual double Position(VoiceId voice) const = 0;
  virtual void Seek(VoiceId voice, double seconds) = 0;
  // Once per frame with the real (unscaled) frame time: ended voices are released.
  virtual void Advance(double unscaledDeltaTime) = 0;
  virtual int voiceLimit() const = 0;
  virtual int aliveVoiceCount() const = 0;
};

}  // namespace holm
