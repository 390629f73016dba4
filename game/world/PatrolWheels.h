#pragma once
// The four wheels of a patrol car, spun by where the car stands: 114 degrees per unit along its facing,
// so a car that drives back turns them back.
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace holm {

class PatrolWheels {
 public:
  static constexpr float kDegreesPerUnit = 114.f;

  // The wheels below `root`, skipping the sensors.
  void Collect(Transform& root);
  // `car` is the transform whose world position and yaw turn the wheels.
  void Spin(const Transform& car) const;

 private:
  std::vector<Handle<Transform>> _wheels;
};

}  // namespace holm
