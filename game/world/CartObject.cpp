/*
 * Runs an endless tween loop that Start builds once: roll forward, hide the children, wait, jump
 * back to the start, show them again. Update then only plays or pauses that loop according to
 * isRun, which a collision with the player's car clears.
 */
#include "game/world/CartObject.h"

#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/world/RulePlayerContact.h"

namespace holm {

void CartObject::Describe(ComponentTypeBuilder<CartObject>& t) {
  t.Field("moveVelo", &CartObject::moveVelo).Field("waitTime", &CartObject::waitTime);
  t.Field("distance", &CartObject::distance).Field("isRun", &CartObject::isRun);
}

void CartObject::Start() {
  // A speed of zero or less gives a zero-length roll instead of a division by zero; distance 6 at
  // 2 units per second takes 3 s.
  moveTime = moveVelo > 0 ? distance / moveVelo : 0;
  _startPosition = transform().position();
  const Vec3 end = _startPosition + transform().forward() * distance;
  Handle<CartObject> self(this);
  Sequence sequence = Tween::NewSequence();
  sequence.Append(Tween::Move(transform(), end, moveTime).SetEase(Ease::InOutSine));
  sequence.AppendCallback([self] {
    if (CartObject* cart = self.Get()) cart->ShowChildren(false);
  });
  sequence.AppendInterval(waitTime);
  sequence.AppendCallback([self] {
    if (CartObject* cart = self.Get()) {
      cart->transform().SetPosition(cart->_startPosition);
      cart->ShowChildren(true);
    }
  });
  sequence.SetLoops(-1).SetTarget(this);
  mySequence = sequence;
}

void CartObject::Update() {
  if (isRun) {
    if (!mySequence.IsPlaying()) mySequence.Play();
  } else {
    mySequence.Pause();
  }
}

// The sequence loops without end, so it has to be stopped together with its object.
void CartObject::OnDestroy() { mySequence.Kill(); }

void CartObject::OnCollisionEnter(const Collision& collision) {
  if (collision.collider && RulePlayerContact::IsPlayer(*collision.collider)) isRun = false;
}

void CartObject::ShowChildren(bool shown) {
  for (Transform* child : transform().children()) child->gameObject().SetActive(shown);
}

}  // namespace holm
