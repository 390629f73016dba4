/*
 * Finds a car's wheels by object name and sets their rotation from the car's position alone. No
 * angle is accumulated, so pausing or reversing the car needs no handling here. Collect has to run
 * before Spin has anything to turn.
 */
#include "game/world/PatrolWheels.h"

#include <cmath>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace holm {

namespace {

bool IsWheel(std::string_view name) {
  return name == "Wheel_Front_L" || name == "Wheel_Front_R" || name == "Wheel_Rear_L" || name == "Wheel_Rear_R";
}

bool IsSensor(std::string_view name) { return name == "Collider_Front" || name == "Collider_Rear"; }

void CollectBelow(Transform& parent, std::vector<Handle<Transform>>& wheels) {
  for (Transform* child : parent.children()) {
    // Skips the sensor together with everything below it.
    if (IsSensor(child->gameObject().name)) continue;
    if (IsWheel(child->gameObject().name)) wheels.emplace_back(child);
    CollectBelow(*child, wheels);
  }
}

}  // namespace

void PatrolWheels::Collect(Transform& root) {
  _wheels.clear();
  CollectBelow(root, _wheels);
}

void PatrolWheels::Spin(const Transform& car) const {
  const Vec3 p = car.position();
  const float yaw = glm::radians(car.eulerAngles().y);
  // The position projected on the facing: at yaw 90 and x = 4 the travel is 4, giving 456 degrees,
  // which wraps to 96.
  const float travel = p.x * std::sin(yaw) + p.z * std::cos(yaw);
  const Quat spin = Math::Euler(std::fmod(travel * kDegreesPerUnit, 360.f), 0, 0);
  for (const Handle<Transform>& wheel : _wheels)
    if (Transform* t = wheel.Get()) t->SetLocalRotation(spin);
}

}  // namespace holm
