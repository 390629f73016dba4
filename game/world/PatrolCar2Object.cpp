/*
 * Drives the shuttling car by a signed speed that is integrated by hand each frame. The sensors
 * only keep counts; Update speeds the car towards its current direction, then lets the counts
 * reverse that direction, and finally spins the wheels and moves the car. `delayTime` links the
 * steps: a turn sets it, the car first brakes to zero, and only there does it run down.
 */
#include "game/world/PatrolCar2Object.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateInstantiator.h"
#include "game/data/MetaInfo.h"
#include "game/world/RunProgress.h"

namespace holm {

namespace {

constexpr const char* kModelFolder = "Prefabs/InGame/Object/";

bool IsSensorName(const std::string& name) { return name == "Collider_Front" || name == "Collider_Rear"; }

bool Lists(std::span<const char* const> names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// Draws again until the name differs from `avoid`, so a list of two or more must hold some other
// name. A single entry is returned even when it equals `avoid`.
std::string DrawName(std::span<const char* const> names, const std::string& avoid) {
  if (names.size() < 2) return names.empty() ? std::string() : names.front();
  std::string drawn;
  do {
    drawn = names[Random::Global().Range(0, static_cast<int>(names.size()))];
  } while (drawn == avoid);
  return drawn;
}

std::string PlayerCarName() {
  const int index = RunProgress::Installed()->GetCarIndex();
  const auto& cars = MetaInfo::playerCarList;
  return index >= 0 && index < static_cast<int>(cars.size()) ? cars[index] : std::string();
}

}  // namespace

void PatrolCar2Object::Describe(ComponentTypeBuilder<PatrolCar2Object>& t) {
  t.Field("moveVelo", &PatrolCar2Object::moveVelo).Field("waitTime", &PatrolCar2Object::waitTime);
  t.Field("maxVeloDelay", &PatrolCar2Object::maxVeloDelay);
}

void PatrolCar2Object::Start() {
  delayTime = waitTime;
  ReplaceModel();
  // Collected after the model swap, since the old model's wheels are destroyed by it.
  _wheels.Collect(transform());
}

// A stage names one model; each car shows a random one of the same kind, never the player's own.
void PatrolCar2Object::ReplaceModel() {
  for (Transform* child : transform().children()) {
    const std::string& name = child->gameObject().name;
    if (IsSensorName(name)) continue;
    std::string drawn;
    if (Lists(MetaInfo::objCarList, name))
      drawn = DrawName(MetaInfo::objCarList, "");
    else if (Lists(MetaInfo::playerCarList, name))
      drawn = DrawName(MetaInfo::playerCarList, PlayerCarName());
    else
      continue;
    // Read before the child is destroyed, so that the new model can take the same place among its
    // siblings.
    const int sibling = child->GetSiblingIndex();
    DestroyImmediate(&child->gameObject());
    if (GameObject* model = Instantiate(kModelFolder + drawn, &transform())) {
      model->name = drawn;
      model->transform().SetSiblingIndex(sibling);
    } else {
      Log::Once("PatrolCar2Object-" + drawn, "PatrolCar2Object: the car template " + drawn + " is missing");
    }
    // One model is swapped per car, and the child list has just changed under the loop, so it must
    // not go on.
    return;
  }
}

void PatrolCar2Object::Update() {
  const float dt = Time::deltaTime();
  Accelerate(dt);
  TurnAtObstacle();
  // Spin reads the position before this frame's move, so the wheels trail the car by one step.
  _wheels.Spin(transform());
  transform().SetPosition(transform().position() + transform().forward() * veloCity * dt);
}

void PatrolCar2Object::Accelerate(float dt) {
  const float old = veloCity;
  // With moveVelo 4, maxVeloDelay 2 and a frame of 0.1 s the speed changes by 0.2. A maxVeloDelay
  // of 0 or less applies the full moveVelo in one frame.
  const float step = maxVeloDelay > 0 ? dt * moveVelo * direction / maxVeloDelay : moveVelo * direction;
  const float next = std::clamp(old + step, -moveVelo, moveVelo);
  // From 0.1 with a step of -0.2 the sign would flip; if a wait is pending the car is held at
  // exactly 0 instead, and the wait counts down from there.
  const bool throughZero = old == 0 || (old < 0) != (next < 0);
  if (throughZero && delayTime > 0) {
    veloCity = 0;
    delayTime = std::max(0.f, delayTime - dt);
    return;
  }
  veloCity = next;
}

void PatrolCar2Object::TurnAtObstacle() {
  // A pending wait means a turn is already under way; the car may still be rolling, and a second
  // flip now would undo or repeat it.
  if (delayTime > 0) return;
  // Only the sensor on the driving side counts, so the obstacle just turned from does not stop the
  // car backing away.
  if ((frontCount > 0 && direction > 0) || (rearCount > 0 && direction < 0)) {
    direction = -direction;
    delayTime = MetaInfo::patrolCarDelay;
  }
}

void PatrolCar2Object::OnCustomTriggerEnter(bool isFront) { ++(isFront ? frontCount : rearCount); }

void PatrolCar2Object::OnCustomTriggerExit(bool isFront) {
  int& count = isFront ? frontCount : rearCount;
  // An exit without a matching enter must not push the count below zero, or the next obstacle
  // would go unnoticed.
  count = std::max(0, count - 1);
}

void PatrolCar2Object::OnHearAHorn() {
  // A tiny remainder rather than 0 keeps TurnAtObstacle blocked while the car is still braking;
  // once it stands, a frame of a millisecond or more uses it up.
  if (delayTime != 0) delayTime = 0.001f;
}

}  // namespace holm
