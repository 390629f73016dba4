#pragma once
// Tells a driver at a parking space why it does not count yet: the edges the car sticks out over
// light red, and so does the space's arrow when the car stands in it the wrong way round. Nothing
// shows while the car is away from the space or stands correctly. Judging stays with ParkingArea.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class ParkingArea;

class ParkingCue : public Behaviour {
 public:
  // The cue's parts under the space, in the order of `Edge`.
  static constexpr const char* kCuePath = "Ground/Cue";
  static constexpr std::array<const char*, 4> kEdges{"Left", "Right", "Front", "Back"};
  static constexpr const char* kArrow = "Arrow";
  enum Edge { Left, Right, Front, Back };

  static void Describe(ComponentTypeBuilder<ParkingCue>& t) {}

  void LateUpdate() override;

  // Which edges the car's probes stand past, seen from the space (+z is the way it parks).
  std::array<bool, 4> EdgesStuckOver() const;

 private:
  void Show(const std::array<bool, 4>& edges, bool wrongWay);
};

}  // namespace holm
