/*
 * Moves one traffic car along its path and decides frame by frame whether it drives or waits.
 * Trigger contacts feed isTrafficRed, nearCount and stopDelay; Update reads them and either lights
 * the brake lamps and stands still, or advances distanceTravelled and derives position, indicators
 * and wheel spin from it. The blink lists and the pause flag come from the parent's CarPathObject,
 * which also sets speed, start distance and path. The path holds a callback into this car, so
 * SetPath has to take it off again before the car goes.
 */
#include "game/world/CarPathFollowObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "game/shell/AudioManager.h"
#include "game/world/CarPathObject.h"
#include "game/world/TrafficLightObject.h"

namespace holm {

namespace {

constexpr std::array<const char*, 8> kWheelNames{"Wheel_Front_L", "Wheel_Front_R", "Wheel_Rear_L",  "Wheel_Rear_R",
                                                 "Wheel_Rear_L1", "Wheel_Rear_R1", "Wheel_Rear_L2", "Wheel_Rear_R2"};

// The layers a traffic car's box reacts to.
struct ContactLayers {
  int player = Layers::NameToLayer("Player");
  int traffic = Layers::NameToLayer("PatrolObject");
  int trafficLight = Layers::NameToLayer("TrafficLightObject");
};

// The layer numbers are looked up once, at the first contact, and kept from then on, so the three
// layer names must be known by that time.
const ContactLayers& Layer() {
  static const ContactLayers layers;
  return layers;
}

// Visits a parent before its children and goes down to any depth; the root itself is not visited.
template <typename Visit>
void ForEachBelow(Transform& root, const Visit& visit) {
  for (Transform* child : root.children()) {
    visit(*child);
    ForEachBelow(*child, visit);
  }
}

// Matches the whole name and collects every hit, since a model may hold several lamp groups of one
// name. Handles are kept so that a group destroyed later reads as null in SetLit.
std::vector<Handle<GameObject>> GroupsNamed(Transform& body, const std::string& name) {
  std::vector<Handle<GameObject>> found;
  ForEachBelow(body, [&](Transform& t) {
    if (t.gameObject().name == name) found.emplace_back(&t.gameObject());
  });
  return found;
}

bool IsWheelName(const std::string& name) {
  return std::find(kWheelNames.begin(), kWheelNames.end(), name) != kWheelNames.end();
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void CarPathFollowObject::Describe(ComponentTypeBuilder<CarPathFollowObject>& t) {
  t.Field("pathCreator", &CarPathFollowObject::pathCreator).Field("speed", &CarPathFollowObject::speed);
  t.Field("distanceTravelled", &CarPathFollowObject::distanceTravelled);
}

// Listener id 0 stands for no listener. The old path's listener is removed first, so a car handed
// from one path to another never answers to both.
void CarPathFollowObject::SetPath(PathCreator* path) {
  if (PathCreator* old = pathCreator.Get(); old && _pathListener) old->RemovePathUpdatedListener(_pathListener);
  pathCreator = path;
  _pathListener = 0;
  if (!path) return;
  // Keeps the car where it stands when the loop changes under it.
  _pathListener = path->AddPathUpdatedListener([this] {
    if (PathCreator* p = pathCreator.Get())
      distanceTravelled = p->path().GetClosestDistanceAlongPath(transform().position());
  });
}

// Blends position, tangent and normal between the two vertices around the car. With a path 200
// long and 450 travelled, the time is 2.25, which looping wraps to a quarter of the way round, at
// 50. A path with fewer than two points or no length leaves the car where it is, which also avoids
// dividing by zero.
void CarPathFollowObject::PlaceOnPath() {
  PathCreator* creator = pathCreator.Get();
  if (!creator) return;
  const VertexPath& path = creator->path();
  if (path.NumPoints() < 2 || path.length() <= 0) return;
  const TimeOnPathData at = path.GetIndexAtTime(distanceTravelled / path.length(), endOfPathInstruction);
  const float t = at.percentBetweenIndices;
  const Vec3 position = glm::mix(path.GetPoint(at.previousIndex), path.GetPoint(at.nextIndex), t);
  const Vec3 tangent = glm::mix(path.GetTangent(at.previousIndex), path.GetTangent(at.nextIndex), t);
  const Vec3 normal = glm::mix(path.GetNormal(at.previousIndex), path.GetNormal(at.nextIndex), t);
  transform().SetPositionAndRotation(position, Math::LookRotation(tangent, normal));
  // Traffic keeps level on slopes and banks: only the heading is taken.
  transform().SetLocalEulerAngles({0, transform().localEulerAngles().y, 0});
}

// Looked up on first use and again as long as none is found; null when the parent is missing or
// has no CarPathObject.
CarPathObject* CarPathFollowObject::Owner() {
  if (!_owner)
    if (Transform* parent = transform().parent()) _owner = parent->gameObject().GetComponent<CarPathObject>();
  return _owner.Get();
}

// Runs once, from Start or the first Update, whichever comes first. MakeCar adds this component
// before it hangs the model under the holder, so the parts can't be collected when the component
// is created. Lamps are sought under the first child only, wheels under each child but the two
// named colliders.
void CarPathFollowObject::FindParts() {
  _partsFound = true;
  Transform& holder = transform();
  if (holder.childCount() > 0) {
    Transform& body = *holder.GetChild(0);
    _brakeLamps = GroupsNamed(body, "break");
    _leftLamps = GroupsNamed(body, "left");
    _rightLamps = GroupsNamed(body, "right");
  }
  for (Transform* part : holder.children()) {
    const std::string& name = part->gameObject().name;
    if (name == "Collider_Front" || name == "Collider_Rear") continue;
    ForEachBelow(*part, [&](Transform& t) {
      if (IsWheelName(t.gameObject().name)) _wheels.emplace_back(&t);
    });
  }
}

void CarPathFollowObject::Start() {
  if (!_partsFound) FindParts();
}

// Counts stopDelay down as a side effect, so it must be called just once a frame.
bool CarPathFollowObject::IsStopped() {
  if (stopDelay > 0) {
    stopDelay -= Time::deltaTime();
    return true;
  }
  CarPathObject* owner = Owner();
  return (owner && owner->isPause) || nearCount > 0;
}

void CarPathFollowObject::Update() {
  if (!_partsFound) FindParts();
  // Asked before the red light is tested, so that stopDelay also runs down while the car stands at
  // a light.
  const bool stopped = IsStopped();
  if (isTrafficRed || stopped) {
    SetLit(_brakeLamps, true);
    return;
  }
  SetLit(_brakeLamps, false);
  distanceTravelled += speed * Time::deltaTime();
  PlaceOnPath();
  UpdateIndicators();
  SpinWheels();
}

// Blink lists made by SetBlinkArea hold even vertex numbers, so the vertex ahead is rounded down
// to even before the lookup: 37 becomes 36. An odd number in a list would never match.
void CarPathFollowObject::UpdateIndicators() {
  PathCreator* creator = pathCreator.Get();
  CarPathObject* owner = Owner();
  if (!creator || !owner || creator->path().length() <= 0) return;
  const VertexPath& path = creator->path();
  const int next = path.GetIndexAtTime(distanceTravelled / path.length(), endOfPathInstruction).nextIndex;
  const int even = next / 2 * 2;
  // Lit in the second half of each second of game time; sharing that clock makes all cars blink
  // together.
  const bool phaseOn = std::fmod(Time::time(), 1.0) > 0.5;
  SetLit(_leftLamps, phaseOn && Contains(owner->leftBlinkIndex, even));
  SetLit(_rightLamps, phaseOn && Contains(owner->rightBlinkIndex, even));
}

// The angle is set from the whole distance, not added up per frame: 10 units give 1140 degrees,
// which leaves 60 after full turns.
void CarPathFollowObject::SpinWheels() {
  const Quat spin = Math::Euler(std::fmod(distanceTravelled * kWheelDegreesPerUnit, 360.f), 0, 0);
  for (const Handle<Transform>& wheel : _wheels)
    if (Transform* t = wheel.Get()) t->SetLocalRotation(spin);
}

// SetActive is called only for lamps whose state differs, so Update can ask for the same state
// each frame.
void CarPathFollowObject::SetLit(std::vector<Handle<GameObject>>& lamps, bool lit) {
  for (const Handle<GameObject>& lamp : lamps)
    if (GameObject* g = lamp.Get(); g && g->activeSelf() != lit) g->SetActive(lit);
}

// Compares total distances, not places on the loop: on a loop of 500, a car at 510 is ahead of one
// at 490. Only the rear car of a touching pair counts the other as a blocker, so the two don't
// hold each other up.
bool CarPathFollowObject::IsAhead(Collider& other) const {
  const CarPathFollowObject* car = other.gameObject().GetComponentInParent<CarPathFollowObject>();
  return car && car != this && car->distanceTravelled > distanceTravelled;
}

void CarPathFollowObject::PlayHorn() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio->IsPlayingSFX(kHornSound)) audio->PlaySFX(kHornSound);
}

// Within these methods nearCount stays the sum of all counts in _blockers; both must change
// together, here and in OnTriggerExit.
void CarPathFollowObject::Block(Collider& other) {
  ++_blockers[other.instanceId()];
  ++nearCount;
}

void CarPathFollowObject::OnTriggerEnter(Collider& other) {
  const int layer = other.gameObject().layer();
  if (layer == Layer().player) {
    PlayHorn();
    Block(other);
  } else if (layer == Layer().traffic) {
    if (IsAhead(other)) Block(other);
  } else if (layer == Layer().trafficLight) {
    const auto* light = other.gameObject().GetComponentInParent<TrafficLightObject>();
    if (light && light->trafficLightColor == TrafficLightColor::Red) isTrafficRed = true;
  }
}

void CarPathFollowObject::OnTriggerStay(Collider& other) {
  if (other.gameObject().layer() != Layer().trafficLight) return;
  // Only a light that was red when the car reached it holds the car; once it changes the car goes.
  const auto* light = other.gameObject().GetComponentInParent<TrafficLightObject>();
  if (light && light->trafficLightColor != TrafficLightColor::Red) isTrafficRed = false;
}

void CarPathFollowObject::OnTriggerExit(Collider& other) {
  // Colliders that Block never counted, such as lights or cars behind, are not in the map and
  // leave the count and the delay alone.
  auto it = _blockers.find(other.instanceId());
  if (it == _blockers.end()) return;
  if (--it->second == 0) _blockers.erase(it);
  --nearCount;
  // The car waits another second after a blocker leaves, even if others remain.
  stopDelay = kStopDelay;
}

// The path's callback captures this car, so it has to be removed before the car is gone.
void CarPathFollowObject::OnDestroy() { SetPath(nullptr); }

}  // namespace holm
