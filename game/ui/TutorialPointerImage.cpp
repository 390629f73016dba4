#include "game/ui/TutorialPointerImage.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace holm {

namespace {

constexpr float kDegreesPerRadian = 180 / 3.1415927f;

}  // namespace

void TutorialPointerImage::SetTarget(const Vec3& centerPos, const Vec3& jumpPos, bool isReverse, bool isMustTouch) {
  if (centerPos == _centerPos && jumpPos == _jumpPos) return;
  if (ui::CanvasGroup* group = Group()) group->alpha = 1;
  _centerPos = centerPos;
  _jumpPos = jumpPos;
  transform().SetPosition(centerPos);
  if (GameObject* idle = Child(0)) idle->SetActive(false);
  if (GameObject* hand = Child(kHandChild)) {
    AimHand(hand->transform(), isReverse);
    Bounce(hand->transform());
  }
  ShowTouchRings(isMustTouch);
}

void TutorialPointerImage::Hide() {
  if (ui::CanvasGroup* group = Group()) group->alpha = 0;
  _centerPos = Vec3(0);
  _jumpPos = Vec3(0);
  // Nobody sees it bounce now, and the next target starts afresh anyway.
  _bounce.Kill();
  ShowTouchRings(false);
}

void TutorialPointerImage::AimHand(Transform& hand, bool isReverse) {
  // The hand is drawn pointing up and to the left, so turned by this it points against the offset:
  // it lifts off along the offset and taps back.
  const float angle = std::atan2(_jumpPos.y, _jumpPos.x) * kDegreesPerRadian + 90 - 45;
  hand.SetEulerAngles(Vec3(0, 0, isReverse ? -angle : angle));
  hand.SetLocalScale(Vec3(1, isReverse ? -1 : 1, 1));
}

void TutorialPointerImage::Bounce(Transform& hand) {
  hand.SetLocalPosition(Vec3(0));
  _bounce.Kill();
  _bounce = Tween::LocalMove(hand, _jumpPos, kBounceSeconds)
                .SetEase(Ease::OutQuad)
                .SetLoops(-1, LoopType::Yoyo)
                .SetUpdate(true);
}

void TutorialPointerImage::ShowTouchRings(bool shown) {
  for (int i = kFirstTouchChild; i <= kLastTouchChild; ++i)
    if (GameObject* ring = Child(i)) ring->SetActive(shown);
}

ui::CanvasGroup* TutorialPointerImage::Group() { return gameObject().GetComponent<ui::CanvasGroup>(); }

GameObject* TutorialPointerImage::Child(int index) const {
  Transform* child = index < transform().childCount() ? transform().GetChild(index) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

}  // namespace holm
