#pragma once
// Band-limited oscillators: the saw and square use polyBLEP edges so high notes do not alias into
// harshness; the frequency may change every sample.
namespace holm::sfx {

class Oscillator {
 public:
  enum class Wave { Sine, Triangle, Saw, Square };

  explicit Oscillator(Wave wave, double phase = 0) : _wave(wave), _phase(phase) {}
  float Next(double frequency);

 private:
  Wave _wave;
  double _phase;  // 0..1
};

}  // namespace holm::sfx
