/*
 * Synthesizes the car's sounds as mono buffers: eight loops and one relay tick. A loop starts from
 * summed sines or seeded noise, is shaped by filters or modulation, and ends scaled to a fixed
 * peak. Its ends join because sines and modulations complete whole cycles, overlapping sounds are
 * mixed with wrap, and filters run through ProcessLooped, so they reach the start carrying the
 * state of the end. After changing a loop's length or a modulation rate, check that the cycles
 * still come out whole.
 */
#include "CarLoops.h"

#include <cmath>
#include <vector>

#include "Instruments.h"
#include "Noise.h"
#include "SvFilter.h"

namespace holm::sfx {

namespace {

constexpr double kTwoPi = 2.0 * M_PI;

// White noise has no waveform to close, so its raw ends meet like any two neighbouring samples;
// only later filtering has to be looped.
Signal LoopNoise(double seconds, uint32_t seed) {
  Signal s(seconds, 1);
  Noise noise(seed);
  for (size_t i = 0; i < s.frames(); ++i) s.at(i, 0) = noise.Next();
  return s;
}

double TimeOf(size_t frame) { return static_cast<double>(frame) / Signal::kRate; }

// Random levels at `count` points around the loop, smoothly joined (cosine), wrapping at the end.
std::vector<double> WobblePoints(int count, double low, double high, uint32_t seed) {
  Noise noise(seed);
  std::vector<double> points(count);
  for (double& p : points) p = low + (high - low) * noise.Unit();
  return points;
}

// Takes u as a fraction of the loop, from 0 up to 1. With 50 points, u = 0.99 gives x = 49.5,
// halfway between point 49 and point 0, so the level returns to where it began.
double Wobble(const std::vector<double>& points, double u) {
  const double x = u * points.size();
  const size_t i = static_cast<size_t>(x) % points.size();
  const double f = x - std::floor(x);
  const double w = 0.5 - 0.5 * std::cos(M_PI * f);
  return points[i] * (1 - w) + points[(i + 1) % points.size()] * w;
}

Signal Finished(Signal s, float peak) {
  s.NormalizePeak(peak);
  return s;
}

}  // namespace

Signal CarLoops::Engine() {
  constexpr int kFirings = 80;  // 1.2 s at 66.7 Hz
  // Two firings per revolution at 2000 rpm make 66.7 a second, so 80 take 1.2 s. Keep the count a
  // multiple of 4, or the cylinder pattern breaks where the loop restarts.
  const double seconds = kFirings / (kEngineRpm / 60.0 * 2.0);
  Signal out(seconds, 1);
  const double period = seconds / kFirings;
  // Cylinders never fire quite alike; the four-stroke pattern gives the engine its lope.
  const float cylinder[4] = {1.f, 0.86f, 0.95f, 0.9f};
  // The 35 ms pops outlast the 15 ms period, so neighbours overlap and the last ones ring on into
  // the loop's start.
  for (int k = 0; k < kFirings; ++k) out.Mix(Instruments::EnginePop(), k * period, cylinder[k % 4], 0, true);
  const double length = static_cast<double>(out.frames());
  for (size_t i = 0; i < out.frames(); ++i)
    out.at(i, 0) += 0.22f * static_cast<float>(std::sin(kTwoPi * 40 * i / length));
  Signal breath = LoopNoise(seconds, 17);
  // The sixth power narrows the cosine into a puff centred on each firing, over a floor of 0.3
  // that keeps some hiss between them.
  for (size_t i = 0; i < breath.frames(); ++i)
    breath.at(i, 0) *= static_cast<float>(0.3 + 0.7 * std::pow(std::fabs(std::cos(M_PI * kFirings * i / length)), 6));
  SvFilter breathFilter;
  breath.ProcessLooped(0, [&](float x, size_t) { return breathFilter.Process(x, 900).low; });
  out.Mix(breath, 0, 0.25f, 0, true);
  // The pops begin with a positive swing and sum to an offset; left in, it would count towards the
  // peak that Finished scales by.
  SvFilter dc;
  out.ProcessLooped(0, [&](float x, size_t) { return dc.Process(x, 30).high; });
  return Finished(out, 0.7f);
}

Signal CarLoops::Turbo() {
  Signal out(1.0, 1);
  for (size_t i = 0; i < out.frames(); ++i) {
    // A swing of 2.0 radians at 3 Hz moves the pitch by 2.0 * 3 = 6 Hz either way, between 1794
    // and 1806 Hz.
    const double t = TimeOf(i);
    // 1800 Hz with a slow 6 Hz wander; whole cycles of both over the loop.
    out.at(i, 0) = 0.5f * static_cast<float>(std::sin(kTwoPi * 1800 * t + 2.0 * std::sin(kTwoPi * 3 * t)));
  }
  Signal hiss = LoopNoise(1.0, 29);
  SvFilter band;
  hiss.ProcessLooped(0, [&](float x, size_t) { return band.Process(x, 2500, 2.0).band; });
  out.Mix(hiss, 0, 0.3f, 0, true);
  SvFilter soft;
  out.ProcessLooped(0, [&](float x, size_t) { return soft.Process(x, 5000).low; });
  return Finished(out, 0.45f);
}

Signal CarLoops::Transmission() {
  Signal out(1.0, 1);
  for (size_t i = 0; i < out.frames(); ++i) {
    // 600 Hz, its harmonics and the 5 Hz beat all fit the one-second loop in whole cycles, so no
    // wrapping is needed here.
    const double x = kTwoPi * 600 * TimeOf(i);
    const double beat = 1.0 + 0.15 * std::sin(kTwoPi * 5 * TimeOf(i));
    out.at(i, 0) = static_cast<float>(beat * (std::sin(x) + 0.3 * std::sin(2 * x) + 0.12 * std::sin(3 * x)));
  }
  return Finished(out, 0.45f);
}

Signal CarLoops::TireSkid() {
  constexpr double kSeconds = 1.5;
  Signal out(kSeconds, 1);
  for (size_t i = 0; i < out.frames(); ++i) {
    // The slow term swings the pitch by 22.5 * 2 / 1.5 = 30 Hz and the fast one by 2.5 * 7 / 1.5,
    // about 12 Hz.
    const double t = TimeOf(i);
    // A squeal around 900 Hz that wavers; every modulation completes whole cycles in the loop.
    const double phase =
        kTwoPi * 900 * t + 22.5 * std::sin(kTwoPi * (2 / kSeconds) * t) + 2.5 * std::sin(kTwoPi * (7 / kSeconds) * t);
    const double level = 0.8 + 0.2 * std::sin(kTwoPi * (3 / kSeconds) * t);
    out.at(i, 0) =
        static_cast<float>(level * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase)));
  }
  Signal grit = LoopNoise(kSeconds, 31);
  SvFilter band;
  grit.ProcessLooped(0, [&](float x, size_t) { return band.Process(x, 1600, 1.5).band; });
  out.Mix(grit, 0, 0.35f, 0, true);
  SvFilter soft;
  out.ProcessLooped(0, [&](float x, size_t) { return soft.Process(x, 4500).low; });
  return Finished(out, 0.55f);
}

Signal CarLoops::TireOffroad() {
  constexpr double kSeconds = 2.0;
  Signal out = LoopNoise(kSeconds, 37);
  SvFilter rumble;
  out.ProcessLooped(0, [&](float x, size_t) { return rumble.Process(x, 220, 0.8).low; });
  // Fixes the rumble's level first, so the gains of the stones below are relative to a known bed.
  out.NormalizePeak(0.5f);
  Noise scatter(43);
  // Gravel: small stones ticking against the tyres and the floor.
  for (int k = 0; k < 120; ++k) {
    const double f = 1500 + 2500 * scatter.Unit();
    out.Mix(Instruments::Struck({{f, 0.002}, {f * 1.7, 0.0015}}, 0.012), kSeconds * scatter.Unit(),
            0.1f + 0.3f * scatter.Unit(), 0, true);
  }
  for (int k = 0; k < 6; ++k)
    out.Mix(Instruments::Struck({{70.0, 0.03}}, 0.12), kSeconds * scatter.Unit(), 0.4f, 0, true);
  return Finished(out, 0.6f);
}

Signal CarLoops::HardBodyDrag() {
  constexpr double kSeconds = 1.5;
  Signal out = LoopNoise(kSeconds, 47);
  SvFilter a, b, c, body;
  out.ProcessLooped(0, [&](float x, size_t) {
    return a.Process(x, 1150, 6).band + 0.8f * b.Process(x, 2300, 7).band + 0.5f * c.Process(x, 3400, 8).band +
           0.6f * body.Process(x, 500).low;
  });
  const std::vector<double> grip = WobblePoints(50, 0.5, 1.0, 53);
  const double length = static_cast<double>(out.frames());
  for (size_t i = 0; i < out.frames(); ++i) out.at(i, 0) *= static_cast<float>(Wobble(grip, i / length));
  return Finished(out, 0.5f);
}

Signal CarLoops::SoftBodyDrag() {
  constexpr double kSeconds = 1.5;
  Signal out = LoopNoise(kSeconds, 59);
  SvFilter low, band;
  out.ProcessLooped(
      0, [&](float x, size_t) { return low.Process(x, 600, 0.7).low + 0.5f * band.Process(x, 300, 1.5).band; });
  for (size_t i = 0; i < out.frames(); ++i)
    out.at(i, 0) *= static_cast<float>(0.75 + 0.25 * std::sin(kTwoPi * (2 / kSeconds) * TimeOf(i)));
  return Finished(out, 0.5f);
}

Signal CarLoops::Wind() {
  constexpr double kSeconds = 3.0;
  Signal out = LoopNoise(kSeconds, 61);
  SvFilter gust, floor;
  // Both passes receive the same frame numbers, so the sweep repeats exactly. Its terms make one
  // and two cycles in 3 s, and the centre stays between 180 and 820 Hz.
  out.ProcessLooped(0, [&](float x, size_t i) {
    const double t = TimeOf(i);
    const double centre = 500 + 220 * std::sin(kTwoPi * t / kSeconds) + 100 * std::sin(kTwoPi * 2 * t / kSeconds + 1);
    const double level = 0.8 + 0.2 * std::sin(kTwoPi * t / kSeconds + 2);
    return static_cast<float>(level) * (gust.Process(x, centre, 1.0).band + 0.6f * floor.Process(x, 180).low);
  });
  return Finished(out, 0.5f);
}

Signal CarLoops::TurnSignal() {
  Signal out = Instruments::Struck({{2600.0, 0.004}, {1100.0, 0.006}}, 0.04);
  out.NormalizePeak(0.5f);
  return out;
}

}  // namespace holm::sfx
