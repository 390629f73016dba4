#pragma once
// Sounds of things on the road: the gear lever, the engine starting, horns, crashes, gate motors.
#include "Signal.h"

namespace holm::sfx {

class WorldSounds {
 public:
  static Signal GearShift();
  static Signal EngineStart();
  // A traffic car honking at the player: two short toots.
  static Signal TrafficHorn();
  // The player's own horn.
  static Signal Horn();
  static Signal Crash();
  // A barrier gate or turntable motor running for a moment.
  static Signal GateMotor();
};

}  // namespace holm::sfx
