/*
 * Measures the road distance between the player and the goal at a fixed period, and completes the
 * mission unit on the first player contact. Start looks up the road path, the car and the road
 * level, then picks the model to show; ReportDistance repeats the first two lookups while they are
 * still empty. Both the distance and the completion go out through RunReports, and are dropped
 * when there is none.
 */
#include "game/world/GoalObject.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/data/MetaInfo.h"
#include "game/world/MissionGroup.h"
#include "game/world/RulePlayerContact.h"
#include "game/world/RuleRoad.h"
#include "game/world/RunReports.h"

namespace holm {

void GoalObject::Describe(ComponentTypeBuilder<GoalObject>& t) {
  t.Field("object2", &GoalObject::object2)
      .Field("object3", &GoalObject::object3)
      .Field("object4", &GoalObject::object4);
}

void GoalObject::Start() {
  tool = RuleRoad::Path();
  playerInfo = RunPlayerCar::Find();
  laneIndex = RuleRoad::Level();
  FindFinishModels();
  ShowFinishModel();
}

void GoalObject::FindFinishModels() {
  auto child = [this](Handle<GameObject>& model, const char* name) {
    // A model already assigned through the registered fields wins over the lookup by name.
    if (model) return;
    if (Transform* found = transform().Find(name)) model = &found->gameObject();
  };
  child(object2, "2_finish");
  child(object3, "3_finish");
  child(object4, "4_finish");
}

void GoalObject::ShowFinishModel() {
  // Slot 0 belongs to level 2, so level 3 shows models[1] and hides the others. A level outside 2
  // to 4 hides all three.
  const Handle<GameObject>* models[] = {&object2, &object3, &object4};
  for (int level = 2; level <= 4; ++level)
    if (GameObject* model = models[level - 2]->Get()) model->SetActive(level == laneIndex);
}

void GoalObject::Update() {
  constexpr float delay = MetaInfo::carDistanceCheckDelay;
  checkDelay += Time::deltaTime();
  // A long frame reports once per elapsed period, and the remainder carries over to the next
  // frame.
  while (checkDelay > delay) {
    checkDelay -= delay;
    ReportDistance();
  }
}

void GoalObject::ReportDistance() {
  if (!tool) tool = RuleRoad::Path();
  if (!playerInfo) playerInfo = RunPlayerCar::Find();
  if (!tool || !playerInfo) {
    Log::Once("GoalObject.ReportDistance", "GoalObject: no road path or no PlayerCar; the distance is not reported");
    return;
  }
  if (goalDistance == 0) goalDistance = tool->path().GetClosestDistanceAlongPath(transform().position());
  // Goes negative once the player is beyond the goal: a goal at 500 and a car at 520 report -20.
  tmpDistance = goalDistance - playerInfo->GetDistance();
  if (RunReports* reports = RunReports::Find())
    reports->RefreshGoalMission(tmpDistance, MetaInfo::carDistanceCheckDelay);
}

void GoalObject::OnTriggerEnter(Collider& other) {
  if (isPass || !RulePlayerContact::IsPlayer(other)) return;
  isPass = true;
  // The unit leaves its group before the refresh, so that the recount finds it gone.
  MissionGroup::Leave(transform());
  if (RunReports* reports = RunReports::Find()) reports->RefreshMission(false, true);
}

void GoalObject::InitPos() {
  // Falls back to a direct lookup because tool may still be empty when this runs before Start.
  PathCreator* road = tool ? tool.Get() : RuleRoad::Path();
  if (!road) return;
  const VertexPath& path = road->path();
  RuleRoad::PlaceAt(transform(), path, path.length() / 2);
}

}  // namespace holm
