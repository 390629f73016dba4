#pragma once
// The autopilot in a parking stage: follows the guide arrows, then parks nose-in in each mission bay
// in turn: to a point in front of the bay, along its axis into it, and when it arrives crooked,
// straight back out along the axis for another try; standing inside, the lever goes to P.
#include "engine/core/Math.h"
#include "game/stage/AutopilotControls.h"
#include "game/stage/AutopilotSight.h"

namespace holm {

class ParkingArea;
class RunPlayerCar;

class AutopilotParker {
 public:
  // Whether the stage still has a bay to park in; arrows lead there.
  static bool HasWork();
  // The first mission bay not yet parked in, or null.
  static const ParkingArea* NextBay();
  void Park(const RunPlayerCar& car, const AutopilotSight& sight, AutopilotControls& controls);

 private:
  enum class Phase { Approach, Enter, BackOut };

  void FollowArrow(const RunPlayerCar& car, AutopilotControls& controls, const Vec3& arrow);
  void ParkIn(const RunPlayerCar& car, const ParkingArea& bay, AutopilotControls& controls);
  // Drives forward (or backward) at a walking pace, shifting first while the car stands.
  static void Roll(const RunPlayerCar& car, AutopilotControls& controls, bool backward, float kmh);

  Phase _phase = Phase::Approach;
  const void* _bay = nullptr;
  bool _backingUp = false;
};

}  // namespace holm
