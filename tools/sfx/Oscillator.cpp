/*
 * Produces one sample per call from a running phase, then advances it, so a change of frequency
 * does not make the phase jump. PolyBlep softens the steps of saw and square.
 */
#include "Oscillator.h"

#include <cmath>

#include "Signal.h"

namespace holm::sfx {

namespace {

// Smooths a unit step at phase 0 over one sample on either side.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::Next(double frequency) {
  const double dt = frequency / Signal::kRate;
  double out = 0;
  switch (_wave) {
    case Wave::Sine:
      out = std::sin(2.0 * M_PI * _phase);
      break;
    case Wave::Triangle:
      out = 1.0 - 4.0 * std::fabs(_phase - 0.5);
      break;
    case Wave::Saw:
      // At phase 0 the correction is -1, giving 0 - 1 + 1 = 0, midway through the drop from 1 to
      // -1.
      out = 2.0 * _phase - 1.0 - PolyBlep(_phase, dt);
      break;
    case Wave::Square: {
      // The square rises at phase 0 and falls at 0.5, hence a second correction, half a cycle away
      // and of opposite sign.
      out = (_phase < 0.5 ? 1.0 : -1.0) + PolyBlep(_phase, dt) - PolyBlep(std::fmod(_phase + 0.5, 1.0), dt);
      break;
    }
  }
  _phase += dt;
  _phase -= std::floor(_phase);
  return static_cast<float>(out);
}

}  // namespace holm::sfx
