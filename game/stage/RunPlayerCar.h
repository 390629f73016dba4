#pragma once
// What the run controller asks of the player's car. The car's controller implements it; the run
// controller finds it on the first child of "Player".
#include "engine/scene/Component.h"

namespace holm {

class RunPlayerCar : public Behaviour {
 public:
  // A held car gets no drive and is braked in place.
  virtual void SetPauseCar(bool isPauseCar) = 0;
  virtual bool GetPauseCar() const = 0;
  // Finds the on-screen controls by name.
  virtual void SetButton() = 0;
  // Units per second.
  virtual float GetSpeed() const = 0;
  // Engine speed as the car's sound reports it.
  virtual float GetEngineRpm() const = 0;
};

}  // namespace holm
