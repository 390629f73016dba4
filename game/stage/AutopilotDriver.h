#pragma once
// The autopilot on the open road: keeps to a lane at a steady pace, moves over around whatever
// blocks it and to the lanes a lane mission asks for, picks up coins in a free lane, keeps under
// the limits ahead and stops for lights that will not be green when it gets there.
#include <vector>

#include "game/stage/AutopilotControls.h"
#include "game/stage/AutopilotRoad.h"
#include "game/stage/AutopilotSight.h"

namespace holm {

class RunPlayerCar;

class AutopilotDriver {
 public:
  static constexpr float kCruiseKmh = 45;

  // One frame's decisions, from the car's measured place, heading and speed.
  void Drive(const RunPlayerCar& car, const AutopilotRoad& road, const AutopilotSight& sight,
             AutopilotControls& controls);
  int lane() const { return _lane; }

 private:
  // What the car looks at in one frame.
  struct View {
    const AutopilotRoad& road;
    const AutopilotSight& sight;
    std::vector<AutopilotRoad::Obstacle> obstacles;
    Vec3 position;
    float at;
    float side;
  };

  int WantedLane(const View& view) const;
  void ChooseLane(const View& view);
  float TargetKmh(const View& view, float kmh) const;
  static bool MustStopForLight(const View& view, float kmh);
  static float LimitAhead(const View& view);

  int _lane = 1;
};

}  // namespace holm
