#pragma once
// One parking space. Judging the parked car and its colours arrive with the world-object behaviour;
// for now it holds what the stage and its template set.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace holm {

class ParkingArea : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<ParkingArea>& t);

  // The car must face the space's forward direction.
  bool isDirection = true;
  // Turntable: turns with the parked car and never changes colour.
  bool isRotate = true;
  bool isTutorial = false;
  int triggerEnterCount = 0;
  bool isClear = false;
  bool isCheckTutorial = false;
  float fixCheckDelay = 0.2f;
  float checkDelay = 0;
};

}  // namespace holm
