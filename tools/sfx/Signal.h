#pragma once
// A buffer of float samples (mono or interleaved stereo) at the tool's one sample rate, with the
// mixing and shaping steps every sound is built from.
#include <cstddef>
#include <functional>
#include <vector>

namespace holm::sfx {

class Signal {
 public:
  static constexpr int kRate = 44100;

  Signal() = default;
  Signal(double seconds, int channels);

  int channels() const { return _channels; }
  size_t frames() const { return _channels ? _samples.size() / _channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / kRate; }
  float& at(size_t frame, int channel) { return _samples[frame * _channels + channel]; }
  float at(size_t frame, int channel) const { return _samples[frame * _channels + channel]; }
  const std::vector<float>& samples() const { return _samples; }

  // Adds `other` from `atSeconds` on. A mono signal going into a stereo one is placed at `pan`
  // (-1..1, equal power). With `wrap`, whatever runs past the end continues at the start, which is
  // how loops stay seamless; without, it is cut.
  void Mix(const Signal& other, double atSeconds, float gain = 1, float pan = 0, bool wrap = false);
  void Scale(float gain);
  float Peak() const;
  void NormalizePeak(float peak);
  void FadeOut(double seconds);

  // Runs a stateful per-sample process over one channel as if the signal repeated forever: the
  // process sees the signal twice and the second pass is kept, so filters and echoes wrap cleanly.
  void ProcessLooped(int channel, const std::function<float(float in, size_t frame)>& process);

 private:
  int _channels = 0;
  std::vector<float> _samples;
};

}  // namespace holm::sfx
