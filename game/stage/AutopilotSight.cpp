/*
 * Keeps handles to the things on the road and turns them into lists of what is still in play when
 * asked. Update() renews the handles on frames divisible by kLookEvery and measures the movers'
 * velocities on each call; the query methods only read what it left. Handles are checked again at
 * each query, so an object gone or switched off between two looks drops out at once, while a new
 * one waits for the next look.
 */
#include "game/stage/AutopilotSight.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/world/ArrowObject.h"
#include "game/world/CarPathFollowObject.h"
#include "game/world/CartObject.h"
#include "game/world/HitObject.h"
#include "game/world/ItemObject.h"
#include "game/world/LaneMObject.h"
#include "game/world/PatrolCar2Object.h"
#include "game/world/PatrolCarObject.h"
#include "game/world/SpeedLimitObject.h"
#include "game/world/TrafficLightObject.h"

namespace holm {
namespace {

// Everything on the road is placed in the stage's two object groups, far smaller than the world
// with its road pieces, buildings and HUD.
using Groups = std::vector<const GameObject*>;

template <typename T>
std::vector<Handle<T>> HandlesOf(const Groups& groups) {
  std::vector<Handle<T>> out;
  for (const GameObject* group : groups)
    for (T* object : group->GetComponentsInChildren<T>()) out.emplace_back(object);
  return out;
}

template <typename T>
void AddTransforms(const Groups& groups, std::vector<Handle<Transform>>& out) {
  for (const GameObject* group : groups)
    for (T* object : group->GetComponentsInChildren<T>()) out.emplace_back(&object->transform());
}

// A jump farther than this in one frame is a cart put back at its start, not a speed.
constexpr float kJump = 1.5f;

// The ones still there and in play.
template <typename T>
std::vector<const T*> Live(const std::vector<Handle<T>>& handles) {
  std::vector<const T*> out;
  for (const Handle<T>& handle : handles)
    if (const T* object = handle.Get(); object && object->isActiveAndEnabled()) out.push_back(object);
  return out;
}

bool IsRoadBlock(const std::string& name) { return name == "4x4block" || name == "8x4block"; }

}  // namespace

// Looking comes first so that a mover found in this frame gets its starting position in the same
// call and a measured velocity in the next.
void AutopilotSight::Update(int frame, float dt) {
  if (frame % kLookEvery == 0) Look();
  Follow(dt);
}

void AutopilotSight::Follow(float dt) {
  for (Tracked& mover : _movers) {
    const Transform* transform = mover.transform.Get();
    if (!transform) continue;
    const Vec3 position = transform->position();
    const Vec3 step = position - mover.last;
    // A first sighting, a dt of zero and a jump all give zero. With dt 0.02 a step of 0.3 makes 15
    // units per second. The position is stored in each case, so the frame after a jump measures
    // from the new place.
    mover.velocity = mover.seen && dt > 0 && glm::length(step) < kJump ? step / dt : Vec3(0);
    mover.last = position;
    mover.seen = true;
  }
}

void AutopilotSight::Look() {
  Groups groups;
  for (const char* name : {"Object", "MissionObject"})
    if (const GameObject* group = GameObject::Find(name)) groups.push_back(group);
  std::vector<Handle<Transform>> found;
  AddTransforms<CarPathFollowObject>(groups, found);
  AddTransforms<PatrolCarObject>(groups, found);
  AddTransforms<PatrolCar2Object>(groups, found);
  AddTransforms<CartObject>(groups, found);
  AddTransforms<HitObject>(groups, found);
  // Road blocks are known by object name, not by component, and only direct children of "Object"
  // are tried.
  if (const GameObject* objects = GameObject::Find("Object"))
    for (Transform* child : objects->transform().children())
      if (IsRoadBlock(child->gameObject().name)) found.emplace_back(child);
  // What was followed before keeps its speed.
  std::vector<Tracked> movers;
  for (const Handle<Transform>& handle : found) {
    // Without this copy each look would reset `seen`, and moving traffic would read as standing
    // for one frame in fifteen.
    const auto before =
        std::find_if(_movers.begin(), _movers.end(), [&](const Tracked& old) { return old.transform == handle.Get(); });
    movers.push_back(before != _movers.end() ? *before : Tracked{handle});
  }
  _movers = std::move(movers);
  _lights = HandlesOf<TrafficLightObject>(groups);
  _limits = HandlesOf<SpeedLimitObject>(groups);
  _items = HandlesOf<ItemObject>(groups);
  _arrows = HandlesOf<ArrowObject>(groups);
  const std::vector<Handle<LaneMObject>> lanes = HandlesOf<LaneMObject>(groups);
  _laneMission = lanes.empty() ? nullptr : lanes.front();
}

std::vector<AutopilotSight::Mover> AutopilotSight::Movers() const {
  std::vector<Mover> out;
  // Only transforms are kept for movers, so the test is the object's active state; a disabled
  // component does not hide it, unlike in Live().
  for (const Tracked& mover : _movers)
    if (const Transform* transform = mover.transform.Get(); transform && transform->gameObject().activeInHierarchy())
      out.push_back({transform, mover.velocity});
  return out;
}

const LaneMObject* AutopilotSight::LaneMission() const {
  const LaneMObject* mission = _laneMission.Get();
  return mission && mission->isActiveAndEnabled() ? mission : nullptr;
}

std::vector<const TrafficLightObject*> AutopilotSight::Lights() const { return Live(_lights); }
std::vector<const SpeedLimitObject*> AutopilotSight::Limits() const { return Live(_limits); }
std::vector<const ItemObject*> AutopilotSight::Items() const { return Live(_items); }
std::vector<const ArrowObject*> AutopilotSight::Arrows() const { return Live(_arrows); }

}  // namespace holm
