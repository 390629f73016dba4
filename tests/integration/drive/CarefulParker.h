#pragma once
// An autopilot for parking stages: follows the guide arrows at walking pace, rolls nose-in into the
// first mission bay along its axis, stops inside and puts the lever in P. For bays that the arrows
// line it up with.
#include "StageDrive.h"

namespace holm::drivetest {

class CarefulParker {
 public:
  void operator()(StageDrive& drive);
};

}  // namespace holm::drivetest
