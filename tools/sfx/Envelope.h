#pragma once
// Loudness over a note's life.
namespace holm::sfx {

class Envelope {
 public:
  // A quick rise, then an exponential fall with time constant `decay`.
  static Envelope Percussive(double attack, double decay);
  // Attack, decay to `sustain`, held until `gate` seconds, then a linear release.
  static Envelope Adsr(double attack, double decay, double sustain, double gate, double release);

  float At(double t) const;

 private:
  enum class Kind { Percussive, Adsr };
  Kind _kind = Kind::Percussive;
  double _attack = 0.001, _decay = 0.1, _sustain = 0, _gate = 0, _release = 0.01;
  float Held(double t) const;
};

}  // namespace holm::sfx
