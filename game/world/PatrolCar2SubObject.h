#pragma once
// A sensor trigger at the front or the rear of a shuttling car, its direct child: what enters or
// leaves it is counted on the car.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class Collider;

class PatrolCar2SubObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<PatrolCar2SubObject>& t);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool isFront = true;
};

}  // namespace holm
