#pragma once
// The player's car: dresses the car template with the chosen car's model, wires its wheels into the
// vehicle kit, derives the kit's values from the car's upgrades and level, turns the on-screen
// controls into the kit's inputs each physics step, caps the speed, measures how far along the road
// the car is and reports crashes to the run.
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/world/RoadEdge.h"
#include "game/world/RunControl.h"
#include "game/world/RunPlayerCar.h"

namespace holm {

class GameObject;
class PathCreator;
class Rigidbody;
class Transform;
class VehicleController;

class PlayerController : public RunPlayerCar {
 public:
  static void Describe(ComponentTypeBuilder<PlayerController>& t);

  Handle<RunControl> gearButton;
  Handle<RunControl> handleButton;
  Handle<RunControl> breakAccelButton;
  // Crash grace left: a contact counts only at 0 or less.
  float crashImmunDistance = 0;
  Handle<VehicleController> target;
  // Speed cap, km/h.
  float maxSpeed = 100;
  float travelledDistance = 0;
  Vec3 travelledPosition{0};
  Handle<GameObject> carObject;
  // Body mass of each car by its car index, kg; a car past the list keeps the template's mass.
  std::vector<float> carMasses;

  void SetCar();
  void SetCarStatus(bool isStop, bool isParkingArea) override;
  void SetButton() override;
  void SetPauseCar(bool isPauseCar) override;
  bool GetPauseCar() const override { return _isPauseCar; }
  float GetSpeed() const override;
  float GetEngineRpm() const override;
  float GetDistance() const override { return travelledDistance; }
  Vec3 GetPosition() const override { return travelledPosition; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  // The kit's brake while the car is held: far past any tyre's grip, locking at once.
  static constexpr float kHoldBrakeForce = 100000;
  static constexpr float kHoldBrakeForceToMaxSlip = 1;

 private:
  Transform* Body() const;
  Rigidbody* body() const;
  void PlaceModel(int carIndex);
  void WireWheels(Transform& colliders, Transform& model);
  void PlaceProbes(int carIndex);
  void PlaceMirrors(int carIndex);
  void AssignSounds();
  void SetBrakeLights(bool isOn);
  Routine DistanceCheck();
  void MeasureDistance();
  PathCreator* RoadPath();
  // A car that has left the road (past its ends, or off its sides into nothing) ends the run.
  void WatchRoadEdge();

  bool _isPauseCar = false;
  Handle<GameObject> _brakeLights;
  Handle<PathCreator> _roadPath;
  RoadEdge _roadEdge;
};

}  // namespace holm
