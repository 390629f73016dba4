#pragma once
// The finish line of a goal stage: reports the road distance still to drive every check period and
// counts as done once the player's car crosses it. It shows the finish model of the road's level.
#include "engine/path/PathCreator.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/RunPlayerCar.h"

namespace holm {

class GoalObject : public Behaviour {
 public:
  static void Describe(ComponentTypeBuilder<GoalObject>& t);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  // Puts the goal halfway along the road, facing the road's direction there.
  void InitPos();

  float tmpDistance = 0;
  Handle<PathCreator> tool;
  Handle<RunPlayerCar> playerInfo;
  bool isPass = false;
  Handle<GameObject> object2, object3, object4;
  // Road distance of the goal; measured on first use while 0.
  float goalDistance = 0;
  int laneIndex = 0;
  float checkDelay = 0;

 private:
  void FindFinishModels();
  void ShowFinishModel();
  void ReportDistance();
};

}  // namespace holm
