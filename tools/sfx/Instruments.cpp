/*
 * Renders single notes and hits, each into a new buffer that starts at time 0. The voices compute
 * a waveform frame by frame, from a sine formula, an Oscillator or Noise, and multiply it by a
 * loudness curve, with a filter between where the tone needs shaping. Percussive curves only
 * approach zero, so those voices finish with FadeOut; Adsr curves end on their own, as the buffer
 * is gate plus release long.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Noise.h"
#include "SvFilter.h"

namespace holm::sfx {

namespace {
constexpr double kTwoPi = 2.0 * M_PI;
}

double Instruments::Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Signal Instruments::Bell(double frequency, double seconds, double brightness, double ratio) {
  Signal out(seconds, 1);
  // The decay is the length over 4.5, so the curve is near e^-4.5, about 1%, when FadeOut takes
  // the rest to zero.
  const Envelope env = Envelope::Percussive(0.002, seconds / 4.5);
  const double modulator = frequency * ratio;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    // The modulation depth dies away with a 0.12 s time constant, sooner than the loudness of a
    // long note, which turns a bright strike into a nearly pure tone.
    const double index = 1.6 * brightness * std::exp(-t / 0.12);
    out.at(i, 0) =
        env.At(t) * static_cast<float>(std::sin(kTwoPi * frequency * t + index * std::sin(kTwoPi * modulator * t)));
  }
  out.FadeOut(0.01);
  return out;
}

Signal Instruments::Pluck(double frequency, double seconds) {
  Signal out(seconds, 1);
  const Envelope env = Envelope::Percussive(0.004, seconds / 3.5);
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    // Carrier and modulator share one frequency, so the sidebands fall on its multiples and the
    // note stays harmonic.
    const double index = 1.1 * std::exp(-t / 0.25);
    out.at(i, 0) =
        env.At(t) * static_cast<float>(std::sin(kTwoPi * frequency * t + index * std::sin(kTwoPi * frequency * t)));
  }
  out.FadeOut(0.01);
  return out;
}

Signal Instruments::Pad(double frequency, double gate, double release) {
  Signal out(gate + release, 2);
  const Envelope env = Envelope::Adsr(0.35, 0.6, 0.8, gate, release);
  const double detune[3] = {-0.007, 0.0, 0.0065};
  const float pans[3] = {-0.7f, 0.f, 0.7f};
  for (int v = 0; v < 3; ++v) {
    // Start phases 0, 0.31 and 0.62 keep the three saws from beginning in step.
    Oscillator osc(Oscillator::Wave::Saw, 0.31 * v);
    SvFilter filter;
    // Rendered in mono because Mix pans only a mono source into a stereo one.
    Signal voice(gate + release, 1);
    // Follows the pitch up to 600 Hz, where 3.5 * 600 + 300 meets the 2400 Hz ceiling.
    const double cutoff = std::min(3.5 * frequency + 300.0, 2400.0);
    for (size_t i = 0; i < voice.frames(); ++i) {
      const double t = static_cast<double>(i) / Signal::kRate;
      voice.at(i, 0) = env.At(t) * filter.Process(osc.Next(frequency * (1.0 + detune[v])), cutoff, 0.6).low;
    }
    out.Mix(voice, 0, 0.4f, pans[v]);
  }
  return out;
}

Signal Instruments::Bass(double frequency, double gate) {
  Signal out(gate + 0.08, 1);
  const Envelope env = Envelope::Adsr(0.006, 0.25, 0.55, gate, 0.08);
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    const double x = kTwoPi * frequency * t;
    out.at(i, 0) = env.At(t) * static_cast<float>(std::sin(x) + 0.3 * std::sin(2 * x) + 0.08 * std::sin(3 * x));
  }
  return out;
}

Signal Instruments::Brass(double frequency, double gate, double release) {
  Signal out(gate + release, 1);
  const Envelope env = Envelope::Adsr(0.04, 0.2, 0.75, gate, release);
  Oscillator saw(Oscillator::Wave::Saw);
  SvFilter filter;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    const float level = env.At(t);
    const double vibrato = t > 0.2 ? 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) : 1.0;
    // The level also drives the cutoff, from 500 Hz in silence to 2800 Hz at full loudness and
    // 2225 Hz at the 0.75 sustain.
    out.at(i, 0) = level * filter.Process(saw.Next(frequency * vibrato), 500.0 + 2300.0 * level, 1.1).low;
  }
  return out;
}

Signal Instruments::Kick() {
  Signal out(0.4, 1);
  const Envelope env = Envelope::Percussive(0.002, 0.11);
  double phase = 0;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    // Adds up the phase frame by frame as the pitch falls from 120 towards 45 Hz; the sine of
    // current frequency times time would bend the pitch differently.
    phase += (45.0 + 75.0 * std::exp(-t / 0.04)) / Signal::kRate;
    out.at(i, 0) = env.At(t) * static_cast<float>(std::sin(kTwoPi * phase));
  }
  out.FadeOut(0.02);
  return out;
}

Signal Instruments::Shaker(uint32_t seed) {
  Signal out(0.1, 1);
  const Envelope env = Envelope::Percussive(0.003, 0.02);
  Noise noise(seed);
  SvFilter filter;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    out.at(i, 0) = env.At(t) * filter.Process(noise.Next(), 6500.0, 0.9).band;
  }
  out.FadeOut(0.01);
  return out;
}

Signal Instruments::Horn(double low, double high, double gate) {
  Signal out(gate + 0.05, 1);
  const Envelope env = Envelope::Adsr(0.012, 0.05, 0.85, gate, 0.05);
  Oscillator a(Oscillator::Wave::Square), b(Oscillator::Wave::Square, 0.4);
  SvFilter filter, body;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    const float raw = 0.5f * (a.Next(low) + b.Next(high));
    const float rounded = filter.Process(raw, 1900.0, 0.8).low;
    out.at(i, 0) = env.At(t) * (rounded + 0.6f * body.Process(rounded, 800.0, 2.0).band);
  }
  return out;
}

Signal Instruments::Blip(double from, double to, double seconds, double decay, Oscillator::Wave wave) {
  Signal out(seconds, 1);
  const Envelope env = Envelope::Percussive(0.001, decay);
  Oscillator osc(wave);
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    // Equal times give equal ratios: gliding from 400 to 1600 Hz, the halfway pitch is 800. Both
    // ends must be above zero.
    out.at(i, 0) = env.At(t) * osc.Next(from * std::pow(to / from, t / seconds));
  }
  out.FadeOut(0.004);
  return out;
}

Signal Instruments::EnginePop() { return Struck({{140.0, 0.006}, {420.0, 0.003}, {1100.0, 0.0015}}, 0.035); }

Signal Instruments::Struck(const std::initializer_list<std::pair<double, double>>& partials, double seconds) {
  Signal out(seconds, 1);
  float weight = 1;
  for (auto [frequency, decay] : partials) {
    for (size_t i = 0; i < out.frames(); ++i) {
      const double t = static_cast<double>(i) / Signal::kRate;
      out.at(i, 0) += weight * static_cast<float>(std::exp(-t / decay) * std::sin(kTwoPi * frequency * t));
    }
    // Partials weigh 1, 0.45, 0.2025 and so on, so their order in the list sets their strength.
    weight *= 0.45f;
  }
  // Fades the last 5 ms, or a quarter of a sound shorter than 20 ms: 3 ms for a 12 ms one.
  out.FadeOut(std::min(0.005, seconds / 4));
  return out;
}

Signal Instruments::Whoosh(double from, double to, double seconds, uint32_t seed) {
  Signal out(seconds, 1);
  Noise noise(seed);
  SvFilter filter;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double u = static_cast<double>(i) / out.frames();
    // The squared sine starts at zero and returns to nearly zero, so no FadeOut is needed.
    const double swell = std::pow(std::sin(M_PI * u), 2.0);
    out.at(i, 0) = static_cast<float>(swell) * filter.Process(noise.Next(), from * std::pow(to / from, u), 1.4).band;
  }
  return out;
}

}  // namespace holm::sfx
