#pragma once
// The autopilot on the open road: keeps to a lane at a steady pace, moves over around whatever
// blocks it and to the lanes a lane mission asks for, picks up coins in a free lane, keeps under
// the limits ahead and stops for lights that will not be green when it gets there.
#include <vector>

#include "game/stage/AutopilotControls.h"
#include "game/stage/AutopilotRoad.h"

namespace holm {

class RunPlayerCar;

class AutopilotDriver {
 public:
  static constexpr float kCruiseKmh = 45;

  // One frame's decisions, from the car's measured place, heading and speed.
  void Drive(const RunPlayerCar& car, AutopilotRoad& road, AutopilotControls& controls);
  int lane() const { return _lane; }

 private:
  int WantedLane(const AutopilotRoad& road, float at) const;
  void ChooseLane(const AutopilotRoad& road, const std::vector<AutopilotRoad::Obstacle>& obstacles, float at);
  float TargetKmh(const AutopilotRoad& road, const std::vector<AutopilotRoad::Obstacle>& obstacles, float at,
                  float kmh) const;
  static bool MustStopForLight(const AutopilotRoad& road, float at, float kmh);
  static float LimitAhead(const AutopilotRoad& road, float at);

  int _lane = 1;
};

}  // namespace holm
