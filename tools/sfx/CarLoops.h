#pragma once
// The car's own sounds, played by its sound component: seamless loops whose pitch and volume
// follow the engine speed, the slip and the road. Every loop repeats whole waveform periods, so a
// loop may be pitched freely without a seam.
#include "Signal.h"

namespace holm::sfx {

class CarLoops {
 public:
  // A four-cylinder engine at 2000 rpm (66.7 firings a second); play at pitch rpm / 2000.
  static Signal Engine();
  static Signal Turbo();
  static Signal Transmission();
  static Signal TireSkid();
  static Signal TireOffroad();
  static Signal HardBodyDrag();
  static Signal SoftBodyDrag();
  static Signal Wind();
  // One tick of the turn signal relay (not a loop).
  static Signal TurnSignal();

  static constexpr double kEngineRpm = 2000;
};

}  // namespace holm::sfx
