// Lookups of the run's parts by the object names the stage's scene and templates give them.
#include "engine/scene/GameObject.h"
#include "game/world/RunCamera.h"
#include "game/world/RunControl.h"
#include "game/world/RunPlayerCar.h"
#include "game/world/RunReports.h"
#include "game/world/RunRoad.h"

namespace holm {
namespace {

template <typename T>
T* FindOn(const std::string& objectName) {
  GameObject* object = GameObject::Find(objectName);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

RunReports* RunReports::Find() { return FindOn<RunReports>("GameView"); }
RunPlayerCar* RunPlayerCar::Find() { return FindOn<RunPlayerCar>("PlayerCar"); }
RunCamera* RunCamera::Find() { return FindOn<RunCamera>("btnCameraControl"); }
RunRoad* RunRoad::Find() { return FindOn<RunRoad>("Plane"); }
RunControl* RunControl::Find(const std::string& name) { return FindOn<RunControl>(name); }

}  // namespace holm
