#pragma once
// What the run controller and the world objects ask of the player's car. The car's controller
// implements it; it sits on the first child of "Player", the object named "PlayerCar".
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace holm {

class RunPlayerCar : public Behaviour {
 public:
  // The car on the object named "PlayerCar", or null.
  static RunPlayerCar* Find();

  // A held car gets no drive and is braked in place.
  virtual void SetPauseCar(bool isPauseCar) = 0;
  virtual bool GetPauseCar() const = 0;
  // Re-applies the driving values; inside a parking lot the top speed is capped.
  virtual void SetCarStatus(bool isStop, bool isParkingArea) = 0;
  // Finds the on-screen controls by name.
  virtual void SetButton() = 0;
  // Units per second.
  virtual float GetSpeed() const = 0;
  // Engine speed as the car's sound reports it.
  virtual float GetEngineRpm() const = 0;
  // Distance along the road's reference path and the position it was measured at (every 0.2 s).
  virtual float GetDistance() const = 0;
  virtual Vec3 GetPosition() const = 0;
};

}  // namespace holm
