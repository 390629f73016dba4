#pragma once
// The tutorial's pointer over the HUD: a hand that taps a point on screen, lifting off toward an offset,
// with rings around it when the control must be touched. Its children are used by position: 0 the
// idle picture (hidden while aiming), 1 the hand, 2 to 5 the touch rings.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenHandle.h"

namespace holm {

namespace ui {
class CanvasGroup;
}

class TutorialPointerImage : public Behaviour {
 public:
  static constexpr float kBounceSeconds = 0.5f;
  static constexpr int kHandChild = 1;
  static constexpr int kFirstTouchChild = 2;
  static constexpr int kLastTouchChild = 5;

  // Aims at `centerPos` (world), bouncing toward the local offset `jumpPos`; the same target again
  // leaves the running bounce alone, so a redraw every frame does not restart it.
  void SetTarget(const Vec3& centerPos, const Vec3& jumpPos, bool isReverse, bool isMustTouch);
  void Hide();

  const Vec3& centerPos() const { return _centerPos; }
  const Vec3& jumpPos() const { return _jumpPos; }

 private:
  ui::CanvasGroup* Group();
  GameObject* Child(int index) const;
  void AimHand(Transform& hand, bool isReverse);
  void Bounce(Transform& hand);
  void ShowTouchRings(bool shown);

  Vec3 _centerPos{0};
  Vec3 _jumpPos{0};
  TweenHandle _bounce;
};

}  // namespace holm
