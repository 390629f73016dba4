#pragma once
// A car that shuttles forward and back between obstacles: it speeds up and slows down smoothly, turns
// back whenever its sensor in the driving direction feels something, and stands a while at each turn.
// The player's horn makes a standing car move on at once.
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/PatrolWheels.h"

namespace holm {

class PatrolCar2Object : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<PatrolCar2Object>& t);

  void Start() override;
  void Update() override;

  // A sensor (front or rear) felt something come or go.
  void OnCustomTriggerEnter(bool isFront);
  void OnCustomTriggerExit(bool isFront);
  // The player's horn: a car waiting at a turn moves on at once.
  void OnHearAHorn();

  // Top speed in units per second, the first standstill and the seconds from 0 to top speed.
  float moveVelo = 1;
  float waitTime = 1;
  float maxVeloDelay = 1;
  int frontCount = 0;
  int rearCount = 0;
  // Signed speed along its facing; +1 forward, -1 backward.
  float veloCity = 0;
  float direction = 1;
  // Standstill left, seconds.
  float delayTime = 0;

 private:
  void ReplaceModel();
  void Accelerate(float dt);
  void TurnAtObstacle();

  PatrolWheels _wheels;
};

}  // namespace holm
