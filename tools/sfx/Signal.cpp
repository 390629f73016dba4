/*
 * Stores samples frame by frame, channels side by side, and mixes, scales and filters them in
 * place. Times in seconds become frame counts at kRate. Mix adds without limiting, so sums can
 * pass 1 until NormalizePeak scales the whole buffer.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace holm::sfx {

Signal::Signal(double seconds, int channels)
    : _channels(channels), _samples(static_cast<size_t>(std::llround(seconds * kRate)) * channels, 0.f) {}

void Signal::Mix(const Signal& other, double atSeconds, float gain, float pan, bool wrap) {
  const size_t length = frames();
  if (length == 0) return;
  const long long start = std::llround(atSeconds * kRate);
  // Centre pan gives an angle of pi/4, where cos and sin times sqrt 2 are both 1, so a centred
  // mono note keeps its level; hard left gives 1.41 and 0.
  const double angle = (std::clamp(pan, -1.f, 1.f) + 1.0) * 0.25 * M_PI;
  const float panGain[2] = {static_cast<float>(std::cos(angle) * M_SQRT2),
                            static_cast<float>(std::sin(angle) * M_SQRT2)};
  for (size_t i = 0; i < other.frames(); ++i) {
    long long target = start + static_cast<long long>(i);
    if (wrap) {
      // The remainder of a negative target can be negative, hence the correction: -1 in a loop of
      // 100 frames lands on 99.
      target %= static_cast<long long>(length);
      if (target < 0) target += static_cast<long long>(length);
    } else if (target < 0 || target >= static_cast<long long>(length)) {
      continue;
    }
    for (int c = 0; c < _channels; ++c) {
      const float in = other._channels == 1 ? other.at(i, 0) * (_channels == 2 ? panGain[c] : 1.f)
                                            : other.at(i, std::min(c, other._channels - 1));
      at(static_cast<size_t>(target), c) += in * gain;
    }
  }
}

void Signal::Scale(float gain) {
  for (float& s : _samples) s *= gain;
}

float Signal::Peak() const {
  float peak = 0;
  for (float s : _samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

void Signal::NormalizePeak(float peak) {
  const float current = Peak();
  if (current > 0) Scale(peak / current);
}

void Signal::FadeOut(double seconds) {
  const size_t length = frames();
  const size_t n = std::min(length, static_cast<size_t>(seconds * kRate));
  // Here i counts back from the end, so the last frame becomes exactly zero.
  for (size_t i = 0; i < n; ++i)
    for (int c = 0; c < _channels; ++c) at(length - 1 - i, c) *= static_cast<float>(i) / n;
}

void Signal::ProcessLooped(int channel, const std::function<float(float, size_t)>& process) {
  const size_t length = frames();
  // Discards the first pass's output; only the state held by the process carries over.
  for (size_t i = 0; i < length; ++i) process(at(i, channel), i);
  for (size_t i = 0; i < length; ++i) at(i, channel) = process(at(i, channel), i);
}

}  // namespace holm::sfx
