/*
 * Synthesises the road sounds from struck resonances, filtered noise, sawtooth motors, horns and
 * engine pops. Layered sounds mix their parts at their start times into one mono signal; the
 * player's horn and the gate motor are made in one piece. Both kinds end in Finished, which sets
 * the level and fades the end. Oscillators, filters and noise sources are local to a render, so
 * one sound does not affect the next.
 */
#include "WorldSounds.h"

#include <cmath>

#include "Envelope.h"
#include "Instruments.h"
#include "Noise.h"
#include "SvFilter.h"

namespace holm::sfx {

namespace {

Signal Finished(Signal s, float peak) {
  s.NormalizePeak(peak);
  s.FadeOut(0.008);
  return s;
}

// Noise shaped by a percussive envelope through a low pass.
Signal Burst(double seconds, double decay, double cutoff, uint32_t seed) {
  Signal out(seconds, 1);
  const Envelope env = Envelope::Percussive(0.001, decay);
  // The seed picks the noise, so bursts laid close together need different seeds to sound
  // different.
  Noise noise(seed);
  SvFilter filter;
  for (size_t i = 0; i < out.frames(); ++i)
    out.at(i, 0) = env.At(static_cast<double>(i) / Signal::kRate) * filter.Process(noise.Next(), cutoff).low;
  return out;
}

}  // namespace

Signal WorldSounds::GearShift() {
  Signal out(0.07, 1);
  out.Mix(Instruments::Struck({{850.0, 0.010}, {2100.0, 0.005}}, 0.07), 0, 0.7f);
  out.Mix(Instruments::Struck({{160.0, 0.015}}, 0.07), 0.004, 0.8f);
  out.Mix(Burst(0.02, 0.003, 3500, 5), 0, 0.4f);
  return Finished(out, 0.6f);
}

Signal WorldSounds::EngineStart() {
  Signal out(1.8, 1);
  // Starter motor: a buzzing whine, pulsing with each compression stroke.
  {
    Signal starter(0.62, 1);
    Oscillator saw(Oscillator::Wave::Saw);
    SvFilter filter;
    for (size_t i = 0; i < starter.frames(); ++i) {
      const double t = static_cast<double>(i) / Signal::kRate;
      // The squared sine repeats nine times a second, which matches the 1/9 s spacing of the pops
      // mixed in below.
      const double crank = std::pow(std::sin(M_PI * 9.0 * t), 2.0);
      const float whine = filter.Process(saw.Next(150.0 + 20.0 * crank), 700.0).low;
      // The volume moves between 0.35 and 1 with the cranking, and the second factor ramps up over
      // 30 ms so that the start does not click.
      starter.at(i, 0) = static_cast<float>((0.35 + 0.65 * crank) * std::min(1.0, t / 0.03)) * whine;
    }
    starter.FadeOut(0.06);
    out.Mix(starter, 0, 0.5f);
    for (double t = 0.03; t < 0.6; t += 1.0 / 9.0) out.Mix(Instruments::EnginePop(), t, 0.5f);
  }
  // The engine catches, revs once and settles to idle.
  for (double t = 0.6; t < 1.8;) {
    const double since = t - 0.6;
    // Pops per second: a climb from 18 to 75 in 0.35 s, then a decay towards 40. Both formulas
    // give 75 at 0.35 s, so the pitch does not jump. The rate stays at 18 or more, so the step 1 /
    // rate is finite and the loop ends.
    const double rate =
        since < 0.35 ? 18.0 + (75.0 - 18.0) * since / 0.35 : 40.0 + 35.0 * std::exp(-(since - 0.35) / 0.2);
    // Full level up to 1.3 s, then a straight fall that reaches 0 at 1.8 s; a pop at 1.55 s gets
    // 0.5.
    const double fade = t < 1.3 ? 1.0 : std::max(0.0, 1.0 - (t - 1.3) / 0.5);
    out.Mix(Instruments::EnginePop(), t, static_cast<float>(fade));
    t += 1.0 / rate;
  }
  return Finished(out, 0.7f);
}

Signal WorldSounds::TrafficHorn() {
  Signal out(0.65, 1);
  out.Mix(Instruments::Horn(370, 466, 0.15), 0);
  out.Mix(Instruments::Horn(370, 466, 0.34), 0.24);
  return Finished(out, 0.6f);
}

// About a semitone below the 370 and 466 Hz of the traffic horn, so the two can be told apart by
// ear.
Signal WorldSounds::Horn() { return Finished(Instruments::Horn(349, 440, 0.42), 0.65f); }

Signal WorldSounds::Crash() {
  Signal out(0.9, 1);
  out.Mix(Instruments::Blip(90, 40, 0.3, 0.12, Oscillator::Wave::Sine), 0, 0.9f);
  out.Mix(Burst(0.5, 0.08, 2500, 3), 0, 0.8f);
  // Varies the cutoff, start time and gain of the knocks below; the noise inside them comes from
  // their own seeds, 50 to 58.
  Noise scatter(41);
  // Debris: small knocks scattered over the first third of a second.
  for (int k = 0; k < 9; ++k)
    out.Mix(Burst(0.05, 0.008, 1800 + 2000 * scatter.Unit(), 50 + k), 0.04 + 0.3 * scatter.Unit(),
            0.25f * scatter.Unit());
  out.Mix(Instruments::Struck({{523.0, 0.25}, {1187.0, 0.18}, {1877.0, 0.12}, {2633.0, 0.08}}, 0.8), 0.01, 0.35f);
  return Finished(out, 0.8f);
}

Signal WorldSounds::GateMotor() {
  Signal out(1.0, 1);
  // Gate and release add up to 1.0 s, the length of the signal.
  const Envelope env = Envelope::Adsr(0.08, 0.1, 0.9, 0.85, 0.15);
  Oscillator saw(Oscillator::Wave::Saw);
  SvFilter filter;
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = static_cast<double>(i) / Signal::kRate;
    // Moves between 0.7 and 1.0 eight times a second. It scales only the 660 Hz whine, which is
    // added after the 500 Hz low pass and so is not dulled by it.
    const double teeth = 0.85 + 0.15 * std::sin(2.0 * M_PI * 8.0 * t);
    const float hum = filter.Process(saw.Next(110.0), 500.0).low;
    out.at(i, 0) = env.At(t) * static_cast<float>(hum + 0.2 * teeth * std::sin(2.0 * M_PI * 660.0 * t));
  }
  return Finished(out, 0.45f);
}

}  // namespace holm::sfx
