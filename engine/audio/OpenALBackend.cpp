/*
 * Plays clips through a pool of AL sources and a cache of AL buffers keyed by clip address. Start
 * takes a free source, attaches the clip's buffer, applies the parameters and plays it; Release
 * undoes this for both Stop and Advance. A voice shares ownership of its clip while the cache only
 * watches it, so a buffer can go once no voice or caller holds the clip. Advance has to run
 * regularly, since it is what returns the sources of finished voices to the pool.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace holm {

namespace {

ALint SourceState(ALuint source) {
  ALint state = AL_STOPPED;
  // If the query fails and writes nothing, the preset value makes the source count as ended.
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

// Logs the first AL error of each kind of call; returns true when there was one.
bool CheckError(const char* what) {
  // Reading the error also clears it, and it may stem from any AL call since the last read, so
  // `what` names a group of calls.
  const ALenum error = alGetError();
  if (error == AL_NO_ERROR) return false;
  const char* text = alGetString(error);
  Log::Once(std::string("openal-") + what, std::string("OpenAL: ") + what + " failed: " + (text ? text : "?"));
  return true;
}

}  // namespace

struct OpenALBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // The order matters: a context must not be current when it is destroyed, and a device can close
  // only after its contexts are gone. Null members let this also clean up an Open that failed
  // halfway.
  ~Device() {
    if (context) {
      if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }
};

std::unique_ptr<OpenALBackend> OpenALBackend::Open(std::string& error, int voiceLimit) {
  auto device = std::make_unique<Device>();
  device->device = alcOpenDevice(nullptr);
  if (!device->device) {
    error = "no audio device could be opened";
    return nullptr;
  }
  device->context = alcCreateContext(device->device, nullptr);
  if (!device->context || !alcMakeContextCurrent(device->context)) {
    error = "the audio device gave no context";
    return nullptr;
  }
  std::unique_ptr<OpenALBackend> backend(new OpenALBackend(std::move(device)));
  if (!backend->MakeSources(voiceLimit)) {
    error = "the audio device gave no sources";
    return nullptr;
  }
  return backend;
}

OpenALBackend::OpenALBackend(std::unique_ptr<Device> device) : _device(std::move(device)) {
  if (const ALCchar* name = alcGetString(_device->device, ALC_DEVICE_SPECIFIER)) _deviceName = name;
  _canSpatialize = alIsExtensionPresent("AL_SOFT_source_spatialize") == AL_TRUE;
  alListenerf(AL_GAIN, 1.f);
  // Drops any error left by the setup above; otherwise MakeSources would take it for a failed
  // alGenSources and stop at once.
  alGetError();
}

OpenALBackend::~OpenALBackend() {
  // A buffer cannot be deleted while a source still uses it, so sources are stopped, detached and
  // deleted first. The context is still there, because _device is destroyed only after this body
  // has run.
  for (ALuint source : _allSources) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
  }
  if (!_allSources.empty()) alDeleteSources(static_cast<ALsizei>(_allSources.size()), _allSources.data());
  for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.buffer);
  alGetError();
}

bool OpenALBackend::MakeSources(int count) {
  // Devices limit their sources; take as many as they give, up to `count`.
  for (int i = 0; i < count; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    // Sources are made one by one, so hitting the device's limit costs only the last request and
    // keeps the earlier ones.
    if (alGetError() != AL_NO_ERROR) break;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
    alSourcef(source, AL_REFERENCE_DISTANCE, 1.f);
    _allSources.push_back(source);
  }
  // The free list is used as a stack from its back; reversing it hands out the first-made source
  // first.
  std::reverse_copy(_allSources.begin(), _allSources.end(), std::back_inserter(_freeSources));
  return !_allSources.empty();
}

unsigned OpenALBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = _buffers.find(clip.get()); it != _buffers.end()) {
    // The address alone does not prove it is the same clip, so the weak pointer decides. An
    // expired entry has no voice on its buffer, since a voice would keep the clip alive.
    if (!it->second.clip.expired()) return it->second.buffer;
    // Another clip now lives at this address; its predecessor's buffer is free.
    alDeleteBuffers(1, &it->second.buffer);
    _buffers.erase(it);
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (CheckError("alGenBuffers")) return 0;
  const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  const auto bytes = static_cast<ALsizei>(clip->samples().size() * sizeof(int16_t));
  alBufferData(buffer, format, clip->samples().data(), bytes, clip->frequency());
  if (CheckError("alBufferData")) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  _buffers[clip.get()] = Buffer{clip, buffer};
  return buffer;
}

void OpenALBackend::Apply(const Voice& voice, const VoiceParams& params) {
  const ALuint source = voice.source;
  const float pan = std::clamp(params.pan, -1.f, 1.f);
  alSourcef(source, AL_GAIN, std::clamp(params.gain, 0.f, 1.f));
  // AL needs a positive pitch, so zero and negative values become a very slow 0.01.
  alSourcef(source, AL_PITCH, std::max(params.pitch, 0.01f));
  alSourcei(source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  // Keeps the distance at 1 for every pan: 0.6 gives (0.6, 0, -0.8). The clamp above keeps the
  // root's argument from going negative.
  alSource3f(source, AL_POSITION, pan, 0.f, -std::sqrt(1.f - pan * pan));
  if (voice.clip->channels() == 2 && _canSpatialize)
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, pan != 0.f ? AL_TRUE : AL_FALSE);
  const ALint state = SourceState(source);
  // Both calls depend on the current state, because alSourcePlay on a playing source restarts it
  // and on a stopped one would revive an ended voice.
  if (params.paused && state == AL_PLAYING) alSourcePause(source);
  if (!params.paused && state == AL_PAUSED) alSourcePlay(source);
  CheckError("updating a source");
}

VoiceId OpenALBackend::Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params, double offset) {
  if (!clip || clip->frameCount() == 0 || _freeSources.empty()) return 0;
  const ALuint buffer = BufferFor(clip);
  if (!buffer) return 0;
  Voice voice{_freeSources.back(), std::move(clip)};
  _freeSources.pop_back();
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
  // The last valid offset is frameCount - 1, so an offset at or past the end starts on the final
  // frame: 2.0 seconds into 24000 frames at 24000 Hz gives 48000, cut to 23999.
  const long long frame =
      std::clamp(static_cast<long long>(offset * voice.clip->frequency()), 0LL, voice.clip->frameCount() - 1);
  alSourcei(voice.source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
  // A voice that starts paused starts silent, so nothing leaks out before the pause takes hold.
  VoiceParams opening = params;
  if (params.paused) opening.gain = 0;
  // AL can pause only a source that is playing, so even a paused voice is played first and paused
  // by the second Apply below.
  opening.paused = false;
  Apply(voice, opening);
  alSourcePlay(voice.source);
  if (CheckError("starting a source")) {
    // Detaching lets the buffer be deleted later, and the source goes back to the pool because no
    // voice will be recorded to release it.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    _freeSources.push_back(voice.source);
    return 0;
  }
  if (params.paused) Apply(voice, params);
  const VoiceId id = _nextId++;
  _voices.emplace(id, std::move(voice));
  return id;
}

void OpenALBackend::Update(VoiceId voice, const VoiceParams& params) {
  if (auto it = _voices.find(voice); it != _voices.end()) Apply(it->second, params);
}

void OpenALBackend::Release(VoiceId voice) {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return;
  // AL refuses to change the buffer of a playing or paused source, so the stop comes first.
  alSourceStop(it->second.source);
  alSourcei(it->second.source, AL_BUFFER, 0);
  _freeSources.push_back(it->second.source);
  _voices.erase(it);
}

void OpenALBackend::Stop(VoiceId voice) { Release(voice); }

bool OpenALBackend::IsAlive(VoiceId voice) const {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return false;
  const ALint state = SourceState(it->second.source);
  // A voice that reached its end is already dead here, though it keeps its map entry and source
  // until the next Advance.
  return state == AL_PLAYING || state == AL_PAUSED;
}

double OpenALBackend::Position(VoiceId voice) const {
  if (!IsAlive(voice)) return 0.0;
  // at() cannot throw, as IsAlive has just found the id.
  const Voice& v = _voices.at(voice);
  ALint frame = 0;
  alGetSourcei(v.source, AL_SAMPLE_OFFSET, &frame);
  return static_cast<double>(frame) / v.clip->frequency();
}

void OpenALBackend::Seek(VoiceId voice, double seconds) {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return;
  const AudioClip& clip = *it->second.clip;
  const long long frame = std::clamp(static_cast<long long>(seconds * clip.frequency()), 0LL, clip.frameCount() - 1);
  alSourcei(it->second.source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
  CheckError("seeking a source");
}

void OpenALBackend::Advance(double) {
  // Release erases from _voices, so the ids are gathered first to keep the loop's iterator valid.
  std::vector<VoiceId> ended;
  for (const auto& [id, voice] : _voices)
    if (SourceState(voice.source) == AL_STOPPED) ended.push_back(id);
  for (VoiceId id : ended) Release(id);
  // Runs after the releases, so a clip whose last owner was an ended voice loses its buffer in the
  // same call.
  DropUnusedBuffers();
}

void OpenALBackend::DropUnusedBuffers() {
  for (auto it = _buffers.begin(); it != _buffers.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.buffer);
      it = _buffers.erase(it);
    } else {
      ++it;
    }
  }
}

int OpenALBackend::aliveVoiceCount() const {
  return static_cast<int>(
      std::count_if(_voices.begin(), _voices.end(), [this](const auto& entry) { return IsAlive(entry.first); }));
}

}  // namespace holm
