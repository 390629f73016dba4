#pragma once
// What the rule objects ask of the road. The road builder implements it; it sits on "Plane".
#include "engine/scene/Component.h"

namespace holm {

class RunRoad : public Behaviour {
 public:
  // The road on the object named "Plane", or null.
  static RunRoad* Find();

  // Lanes each way: 2, 3 or 4.
  virtual int RoadLevel() const = 0;
};

}  // namespace holm
