#pragma once
// The main camera's follower: each frame it closes most of the gap to its target smoothly (a share
// that depends only on the frame time, so it feels the same at any frame rate), or copies the
// target at once in the driver's seat, where any lag would feel like a loose head.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace holm {

class CameraTraking : public Behaviour {
 public:
  // Share of the gap left after one second of smooth following.
  static constexpr float kGapLeftPerSecond = 0.00001f;
  // Frame time is also spent in steps of this length, each closing this share of the remaining gap.
  static constexpr float kCarryStep = 0.001f;
  static constexpr float kCarryShare = 0.0002f;

  static void Describe(ComponentTypeBuilder<CameraTraking>& t);

  void SetTarget(GameObject* target) { _targetObject = target; }
  GameObject* target() const { return _targetObject.Get(); }
  void SetTracking(bool isTracking) { _isTracking = isTracking; }
  bool isTracking() const { return _isTracking; }
  void SetImmidiatly(bool isImmidiatly) { _isImmidiatly = isImmidiatly; }
  bool isImmidiatly() const { return _isImmidiatly; }
  // Puts the camera on its target now.
  void SetMoveImmidiatly();

  void LateUpdate() override;

  float delayTime = 0;

 private:
  void MoveToward(const Transform& target, float share);

  Handle<GameObject> _targetObject;
  bool _isTracking = true;
  bool _isImmidiatly = false;
};

}  // namespace holm
