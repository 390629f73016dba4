/*
 * Pulls its own transform toward the target's position and rotation in LateUpdate, once the
 * frame's Update calls are done. Immediate mode copies the target; smooth mode closes a share of
 * the gap, then a small extra share for the whole steps gathered in delayTime.
 */
#include "game/vehicle/camera/CameraTraking.h"

#include <cmath>

#include "engine/core/Time.h"

namespace holm {

void CameraTraking::Describe(ComponentTypeBuilder<CameraTraking>& t) {
  t.Field("_targetObject", &CameraTraking::_targetObject);
  t.Field("_isImmidiatly", &CameraTraking::_isImmidiatly);
}

void CameraTraking::SetMoveImmidiatly() {
  if (GameObject* target = _targetObject.Get()) MoveToward(target->transform(), 1);
}

void CameraTraking::LateUpdate() {
  GameObject* targetObject = _targetObject.Get();
  if (!targetObject) return;
  const Transform& target = targetObject->transform();
  if (_isImmidiatly) {
    MoveToward(target, 1);
    return;
  }
  const float t = Time::deltaTime();
  if (t <= 0) return;
  // At 0.02 s the gap left is 0.00001^0.02, about 0.79, so this move closes about 21% of it.
  MoveToward(target, 1 - std::pow(kGapLeftPerSecond, t));
  delayTime += t;
  // The carry steps all pull toward the same target, so they make one move of the combined share.
  int steps = 0;
  while (delayTime > kCarryStep) {
    delayTime -= kCarryStep;
    ++steps;
  }
  // Twenty steps close 1 - 0.9998^20, about 0.4%; the unspent remainder stays in delayTime.
  if (steps > 0) MoveToward(target, 1 - std::pow(1 - kCarryShare, static_cast<float>(steps)));
}

void CameraTraking::MoveToward(const Transform& target, float share) {
  Transform& self = transform();
  if (share >= 1) {
    self.SetPositionAndRotation(target.position(), target.rotation());
    return;
  }
  self.SetPositionAndRotation(glm::mix(self.position(), target.position(), share),
                              glm::slerp(self.rotation(), target.rotation(), share));
}

}  // namespace holm
