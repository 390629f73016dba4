/*
 * Simulates playback by keeping a position in seconds for each voice in a map. Start adds an
 * entry, Advance moves positions on and erases voices that ran out, and the other calls look a
 * voice up by id and do nothing, or give a neutral answer, when it is gone.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace holm {

NullAudioBackend::NullAudioBackend(int voiceLimit) : _voiceLimit(std::max(0, voiceLimit)) {}

VoiceId NullAudioBackend::Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, double offset) {
  // 0 means no voice; real ids begin at 1.
  if (!clip || clip->frameCount() == 0 || aliveVoiceCount() >= _voiceLimit) return 0;
  Voice voice;
  // Seconds, read before the clip is moved away: 48000 frames at 24000 Hz give 2.0.
  voice.length = static_cast<double>(clip->frameCount()) / clip->frequency();
  voice.clip = std::move(clip);
  voice.params = params;
  voice.position = std::clamp(offset, 0.0, voice.length);
  const VoiceId id = _nextId++;
  _voices.emplace(id, std::move(voice));
  return id;
}

void NullAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.params = params;
}

void NullAudioBackend::Stop(VoiceId voice) { _voices.erase(voice); }

bool NullAudioBackend::IsAlive(VoiceId voice) const { return _voices.count(voice) > 0; }

double NullAudioBackend::Position(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it == _voices.end() ? 0.0 : it->second.position;
}

void NullAudioBackend::Seek(VoiceId voice, double seconds) {
  if (auto it = _voices.find(voice); it != _voices.end())
    it->second.position = std::clamp(seconds, 0.0, it->second.length);
}

void NullAudioBackend::Advance(double unscaledDeltaTime) {
  for (auto it = _voices.begin(); it != _voices.end();) {
    Voice& v = it->second;
    if (!v.params.paused) v.position += unscaledDeltaTime * v.params.pitch;
    if (v.position < v.length) {
      ++it;
    } else if (v.params.loop) {
      // Keeps the overshoot so loops stay in time: 2.3 in a 2.0 second clip becomes 0.3.
      v.position = std::fmod(v.position, v.length);
      ++it;
    } else {
      // erase returns the next entry, so this branch must not step again.
      it = _voices.erase(it);
    }
  }
}

const VoiceParams* NullAudioBackend::Params(VoiceId voice) const {
  auto it = _voices.find(voice);
  return it == _voices.end() ? nullptr : &it->second.params;
}

std::vector<VoiceId> NullAudioBackend::voices() const {
  std::vector<VoiceId> ids;
  for (const auto& [id, voice] : _voices) ids.push_back(id);
  // The map has no order, but ids only grow, so sorting them gives start order.
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace holm
