#pragma once
// The voices sounds and music are made of. Each returns one rendered note, starting at time 0.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "Oscillator.h"
#include "Signal.h"

namespace holm::sfx {

class Instruments {
 public:
  // Frequency of a MIDI note number (69 = A4 = 440 Hz).
  static double Midi(int note);

  // FM chime: a bright strike that mellows as it rings. `ratio` 3.5 rings like a bell, 1 like an
  // electric piano.
  static Signal Bell(double frequency, double seconds, double brightness = 1, double ratio = 3.5);
  // A soft electric-piano note.
  static Signal Pluck(double frequency, double seconds);
  // Warm stereo pad: three detuned saws through a gentle low pass.
  static Signal Pad(double frequency, double gate, double release);
  static Signal Bass(double frequency, double gate);
  // Brass-like swell: the filter opens with the loudness.
  static Signal Brass(double frequency, double gate, double release);
  static Signal Kick();
  static Signal Shaker(uint32_t seed);
  // A car horn: two detuned squares, rounded off.
  static Signal Horn(double low, double high, double gate);
  // A tone gliding exponentially from `from` to `to` Hz, falling off with time constant `decay`.
  static Signal Blip(double from, double to, double seconds, double decay, Oscillator::Wave wave);
  // One combustion pulse of an engine: a short, low, damped knock.
  static Signal EnginePop();
  // Decaying partials (frequency, time constant) struck at once: metal, plastic, a relay.
  static Signal Struck(const std::initializer_list<std::pair<double, double>>& partials, double seconds);
  // Noise through a band pass sweeping from `from` to `to` Hz, swelling and fading.
  static Signal Whoosh(double from, double to, double seconds, uint32_t seed);
};

}  // namespace holm::sfx
