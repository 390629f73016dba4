/*
 * Computes loudness from time alone, so At changes no state and can be asked for times in any
 * order.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace holm::sfx {

Envelope Envelope::Percussive(double attack, double decay) {
  Envelope e;
  e._kind = Kind::Percussive;
  // The 0.1 ms floor keeps At from dividing by zero.
  e._attack = std::max(attack, 1e-4);
  e._decay = std::max(decay, 1e-4);
  return e;
}

Envelope Envelope::Adsr(double attack, double decay, double sustain, double gate, double release) {
  Envelope e;
  e._kind = Kind::Adsr;
  e._attack = std::max(attack, 1e-4);
  e._decay = std::max(decay, 1e-4);
  e._sustain = sustain;
  e._gate = gate;
  e._release = std::max(release, 1e-4);
  return e;
}

float Envelope::Held(double t) const {
  if (t < _attack) return static_cast<float>(std::sin(0.5 * M_PI * t / _attack));
  if (t < _attack + _decay) return static_cast<float>(1.0 - (1.0 - _sustain) * (t - _attack) / _decay);
  return static_cast<float>(_sustain);
}

float Envelope::At(double t) const {
  if (t < 0) return 0;
  if (_kind == Kind::Percussive) {
    if (t < _attack) return static_cast<float>(std::sin(0.5 * M_PI * t / _attack));
    return static_cast<float>(std::exp(-(t - _attack) / _decay));
  }
  if (t < _gate) return Held(t);
  const double after = t - _gate;
  if (after >= _release) return 0;
  // The release starts from the level reached at the gate, so a short note does not jump: attack
  // 0.04, decay 0.2, sustain 0.75 and gate 0.1 start it at 0.925.
  return Held(_gate) * static_cast<float>(1.0 - after / _release);
}

}  // namespace holm::sfx
