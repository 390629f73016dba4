/*
 * Builds transform tweens and passes requests by target on to the current manager. A transform
 * tween pairs a getter and a setter for one property and goes through Register, which sets its
 * target and puts it in the manager's list. NewSequence adds an empty timeline to the same list,
 * to be filled through the handle it returns.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace holm {

namespace {
TweenManager* RunningManager() {
  TweenManager* manager = TweenManager::Current();
  if (!manager) Log::Once("tween.noManager", "Tween not made: no tween manager runs");
  return manager;
}
}  // namespace

// A null target, as Tween::To passes, leaves the tween without one, so the lookups by target
// cannot find it until SetTarget gives it one.
Tweener Tween::Register(const std::shared_ptr<PropertyTween>& tween, Object* target) {
  TweenManager* manager = RunningManager();
  if (!manager) return {};
  tween->SetTarget(target);
  manager->Add(tween);
  return Tweener(tween);
}

Tweener Tween::Move(Transform& transform, const Vec3& position, float duration) {
  Transform* t = &transform;
  // The lambdas hold a raw pointer. Passing the same transform as target lets the manager end the
  // tween before an Advance would call them on a destroyed object.
  return Register(std::make_shared<ValueTween<Vec3>>([t] { return t->position(); },
                                                     [t](const Vec3& p) { t->SetPosition(p); }, position, duration),
                  t);
}

Tweener Tween::LocalMove(Transform& transform, const Vec3& position, float duration) {
  Transform* t = &transform;
  return Register(
      std::make_shared<ValueTween<Vec3>>([t] { return t->localPosition(); },
                                         [t](const Vec3& p) { t->SetLocalPosition(p); }, position, duration),
      t);
}

Tweener Tween::Rotate(Transform& transform, const Vec3& euler, float duration, RotateMode mode) {
  Transform* t = &transform;
  return Register(std::make_shared<RotationTween>([t] { return t->rotation(); },
                                                  [t](const Quat& q) { t->SetRotation(q); }, euler, duration, mode),
                  t);
}

Tweener Tween::LocalRotate(Transform& transform, const Vec3& euler, float duration, RotateMode mode) {
  Transform* t = &transform;
  return Register(
      std::make_shared<RotationTween>([t] { return t->localRotation(); },
                                      [t](const Quat& q) { t->SetLocalRotation(q); }, euler, duration, mode),
      t);
}

Tweener Tween::Scale(Transform& transform, const Vec3& scale, float duration) {
  Transform* t = &transform;
  return Register(std::make_shared<ValueTween<Vec3>>([t] { return t->localScale(); },
                                                     [t](const Vec3& s) { t->SetLocalScale(s); }, scale, duration),
                  t);
}

Sequence Tween::NewSequence() {
  TweenManager* manager = RunningManager();
  if (!manager) return {};
  // Fill the sequence before the next Advance: while empty and without a delay its duration is 0,
  // so that pass completes it and auto-kill ends it.
  auto sequence = std::make_shared<TweenSequence>();
  manager->Add(sequence);
  return Sequence(sequence);
}

int Tween::Kill(const Object* target, bool complete) {
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->Kill(target, complete) : 0;
}

int Tween::Complete(const Object* target) {
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->Complete(target) : 0;
}

// Also true for a paused tween, and for a completed one kept by SetAutoKill(false).
bool Tween::IsTweening(const Object* target) {
  const TweenManager* manager = TweenManager::Current();
  return manager && manager->IsTweening(target);
}

}  // namespace holm
