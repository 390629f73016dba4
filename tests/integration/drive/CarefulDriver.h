#pragma once
// An autopilot that drives a stage the way a careful player would: keeps to its lane at a steady
// pace, moves one lane over when that lane is free around road blocks and slower traffic (else
// follows), stops for lights that are not
// green and brakes for whatever stands close ahead in its lane.
#include "StageDrive.h"

namespace holm::drivetest {

class CarefulDriver {
 public:
  CarefulDriver(int preferredLane, float cruiseKmh)
      : _lane(preferredLane), _preferred(preferredLane), _cruise(cruiseKmh) {}

  void operator()(StageDrive& drive);
  int lane() const { return _lane; }
  int laneChanges() const { return _laneChanges; }
  bool stoppedAtLight() const { return _stoppedAtLight; }

 private:
  // Something in the way, by road distance and lane, on the car's side of the road.
  struct Obstacle {
    float distance;
    int lane;
  };
  static std::vector<Obstacle> Obstacles(const StageDrive& drive);
  static bool Blocked(const std::vector<Obstacle>& obstacles, int lane, float from, float to);
  bool MustStopForLight(StageDrive& drive, float at) const;

  int _lane;
  int _preferred;
  float _cruise;
  int _laneChanges = 0;
  bool _stoppedAtLight = false;
};

}  // namespace holm::drivetest
